import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// An exercise of a unit with its mark: the course's colour once done, grey before, pale when it cannot be
// done.
Row {
    id: row

    required property var modelData
    readonly property color courseColour: Theme.courseColor(ProgressCoverageView.horribleHackCourseClass, "Color")

    readonly property string rowState: modelData.state
    readonly property color fillColor: rowState === "done" ? courseColour
                                     : rowState === "disabled" ? Theme.progressDisabled : Theme.progressTodo

    spacing: Theme.smallGap
    enabled: rowState !== "disabled"
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.StaticText
    Accessible.name: modelData.caption

    CoverageMark {
        anchors.verticalCenter: parent.verticalCenter
        colour: row.fillColor
        done: row.rowState === "done"
    }
    TextLabel {
        objectName: "captionLabel"
        width: row.width - 24
        text: row.modelData.caption
        font: Theme.note
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// An exercise group of the practice zone, with a small mark for each of its exercises.
Column {
    id: row

    required property var modelData
    readonly property color courseColor: Theme.courseColor(ProgressCoverageView.horribleHackCourseClass, "Color")

    spacing: 4
    enabled: modelData.state !== "disabled"
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.StaticText
    Accessible.name: modelData.caption

    TextLabel {
        objectName: "captionLabel"
        width: row.width
        text: row.modelData.caption
        font: Theme.note
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }

    Flow {
        objectName: "exerciseIndicatorList"
        width: row.width
        spacing: 4

        Repeater {
            model: row.modelData.marks

            CoverageMark {
                required property var modelData

                objectName: "exerciseIndicator"
                size: 14
                colour: modelData.state === "done" ? row.courseColor : Theme.progressTodo
                done: modelData.state === "done"
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.caption

                HoverTip {
                    objectName: "toolTip"
                    text: parent.modelData.caption
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Skins

// An exercise with its mark, or, in the practice zone, a group with a small mark for each exercise.
Column {
    id: row

    property string caption
    // "done", "todo" or "disabled".
    property string rowState
    property var marks: null
    property color courseColour

    function colourOf(state: string): color {
        return state === "done" ? row.courseColour : state === "disabled" ? Theme.progressDisabled : Theme.progressTodo;
    }

    spacing: 4
    opacity: rowState === "disabled" ? Theme.disabledOpacity : 1
    Accessible.role: Accessible.StaticText
    Accessible.name: caption

    Row {
        width: row.width
        spacing: Theme.smallGap
        visible: row.marks === null

        CoverageMark {
            anchors.verticalCenter: parent.verticalCenter
            colour: row.colourOf(row.rowState)
            done: row.rowState === "done"
        }
        TextLabel {
            objectName: "captionLabel"
            width: row.width - 24
            text: row.caption
            font: Theme.note
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
    }

    TextLabel {
        width: row.width
        visible: row.marks !== null
        text: row.caption
        font: Theme.note
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }

    Flow {
        objectName: "exerciseIndicatorList"
        width: row.width
        spacing: 4
        visible: row.marks !== null

        Repeater {
            model: row.marks

            CoverageMark {
                required property var modelData

                objectName: "exerciseIndicator"
                size: 14
                colour: row.colourOf(modelData.state)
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

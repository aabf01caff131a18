pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Skins

// A zone section's heading and instruction, which stand on the panel's coloured bars.
Item {
    id: head

    required property string courseClass
    property alias heading: headingLabel.text
    property alias instruction: instructionLabel.text
    property int instructionFontSize: 14
    // The part names of the two labels.
    property string headingName
    property string instructionName

    implicitHeight: Math.max(132, texts.height + 46)

    Column {
        id: texts
        x: 28
        y: Math.round((head.height - height) / 2) - 1
        spacing: 7

        TextLabel {
            id: headingLabel
            objectName: head.headingName
            width: head.width - 2 * texts.x
            font: Theme.title
            color: Theme.card
        }
        Row {
            spacing: Theme.smallGap

            Picture {
                id: arrow
                objectName: "speakingarrow"
                y: 4
                width: 6
                height: 12
                visible: head.courseClass === "speaking" && instructionLabel.text !== ""
                path: "assets/speakingarrow.svg"
            }
            TextLabel {
                id: instructionLabel
                objectName: head.instructionName
                width: head.width - 208 - (arrow.visible ? arrow.width + Theme.smallGap : 0)
                font: Theme.typeStyle(head.instructionFontSize, Font.Normal)
                color: Theme.courseColor(head.courseClass, "Tint")
                lineHeight: 20
                lineHeightMode: Text.FixedHeight
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Skins

// The head of a zone section: its heading and instruction beside a sunrise in the course's colours.
Rectangle {
    id: bars

    required property string courseClass
    property alias heading: headingLabel.text
    property alias instruction: instructionLabel.text
    property int instructionFontSize: 14
    // The part names of the two labels.
    property string headingName
    property string instructionName
    readonly property color bright: Theme.courseColor(courseClass, "Color")

    implicitHeight: Math.max(132, texts.height + 46)
    color: Theme.courseColor(courseClass, "ColorDark")
    clip: true

    Repeater {
        model: [108, 82, 56, 34]

        Rectangle {
            required property int index
            required property int modelData

            x: bars.width - 66 - radius
            y: bars.height - radius
            width: 2 * radius
            height: width
            radius: modelData
            color: index === 3 ? Theme.sun : Qt.alpha(bars.bright, 0.22)
        }
    }

    // The speaking course speaks from the sun.
    Picture {
        objectName: "speakingIcon"
        x: bars.width - 66 - width / 2
        y: bars.height - 20 - height / 2
        width: 28
        height: 25
        visible: bars.courseClass === "speaking"
        path: "assets/speakingIcon.svg"
    }

    Rectangle {
        y: bars.height - height
        width: bars.width
        height: 6
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: bars.bright }
            GradientStop { position: 1; color: Qt.tint(bars.bright, Qt.alpha(Theme.card, 0.42)) }
        }
    }

    Column {
        id: texts
        x: 28
        y: Math.round((bars.height - height) / 2) - 1
        spacing: 7

        TextLabel {
            id: headingLabel
            objectName: bars.headingName
            width: bars.width - 2 * texts.x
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
                visible: bars.courseClass === "speaking" && instructionLabel.text !== ""
                path: "assets/speakingarrow.svg"
            }
            TextLabel {
                id: instructionLabel
                objectName: bars.instructionName
                width: bars.width - 208 - (arrow.visible ? arrow.width + Theme.smallGap : 0)
                font: Theme.typeStyle(bars.instructionFontSize, Font.Normal)
                color: Theme.courseColor(bars.courseClass, "Tint")
                lineHeight: 20
                lineHeightMode: Text.FixedHeight
            }
        }
    }
}

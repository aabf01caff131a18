pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Skins

// The coloured bars at the head of the zone panel: a band in the course's dark colour with a sunrise at its
// right, over a strip that fades from the course's colour. A section's heading stands on the band.
Item {
    id: bars

    required property string courseClass
    readonly property color dark: Theme.courseColor(courseClass, "ColorDark")
    readonly property color bright: Theme.courseColor(courseClass, "Color")

    implicitWidth: 518
    implicitHeight: 132
    clip: true

    Rectangle {
        width: bars.width
        height: strip.y
        gradient: Gradient {
            GradientStop { position: 0; color: bars.dark }
            GradientStop { position: 1; color: bars.dark }
        }
    }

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
        id: strip

        y: bars.height - height
        width: bars.width
        height: 6
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: bars.bright }
            GradientStop { position: 1; color: Qt.tint(bars.bright, Qt.alpha(Theme.card, 0.42)) }
        }
    }
}

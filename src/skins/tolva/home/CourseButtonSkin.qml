import QtQuick
import Bandwise.Skins

// The card of one skill. It leaves room at the bottom for the coverage bar.
BaseButton {
    id: control

    required property string courseClass
    property string tagline
    readonly property color tint: Theme.courseColor(courseClass, "Tint")

    radius: Theme.cardRadius
    // A faded card would let the header show through, so it is veiled instead.
    opacity: 1

    Card {
        anchors.fill: parent
        color: control.down ? Theme.paper : Theme.card

        CornerBox {
            id: scene
            x: 1
            y: 1
            width: control.width - 2
            height: control.height - 132
            topRadius: control.radius - 1
            color: control.down ? Theme.pressed(control.tint) : control.tint
            clip: true

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: scene.height * 0.22
                width: scene.height * 1.73
                height: width
                radius: width / 2
                color: Qt.alpha(Theme.card, 0.4)
            }

            Picture {
                anchors.fill: parent
                path: "assets/courses/" + control.courseClass + ".svg"
                opacity: control.hovered ? 0.9 : 1
            }
        }

        TextLabel {
            id: caption
            objectName: "labelDisplay"
            x: 17
            y: scene.height + Theme.gap
            height: 28
            text: control.text
            font: Theme.heading
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }

        Icon {
            x: control.width - width - caption.x
            anchors.verticalCenter: caption.verticalCenter
            name: control.enabled ? "arrow_forward" : "lock"
            size: 22
            color: Theme.courseColor(control.courseClass, "ColorDark")
        }

        TextLabel {
            x: caption.x
            y: caption.y + caption.height + 2
            width: control.width - 2 * x
            text: control.tagline
            font: Theme.note
            color: Theme.muted
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }

    Card {
        z: 1
        anchors.fill: parent
        visible: !control.enabled
        opacity: Theme.disabledOpacity
    }
}

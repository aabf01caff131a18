import QtQuick
import Bandwise.Skins

// The open button of a drop-down list: a tinted plate with its arrow, set off from the choice by a rule. A
// gap looks the same up, under the pointer, pressed and disabled, as the list around it shows those; the
// progress tabs' chooser gives it its state, and its plate a pressed gradient.
Item {
    id: skin

    // The colour of the list's own text, which the plate is tinted with.
    required property color ink
    // "up", "over", "down" or "disabled".
    property string buttonState: "up"
    // Whether the button shows a choice beside its arrow, which then keeps to the left.
    property bool hasContent: false
    property real cornerRadius: 2

    width: 22
    state: buttonState
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down"; PropertyChanges { pressedFill.visible: true } },
        State { name: "disabled" }
    ]

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: skin.cornerRadius
        color: Qt.alpha(skin.ink, 0.12)

        Rectangle {
            id: pressedFill

            anchors.fill: parent
            radius: parent.radius
            visible: false
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.pressed(Theme.mist), 0.6375) }
                GradientStop { position: 1; color: Qt.alpha(Theme.pressed(Theme.mist), 0.85) }
            }
        }
    }
    Rectangle {
        objectName: "border"
        anchors.fill: parent
        radius: skin.cornerRadius
        color: "transparent"
        border.color: Qt.alpha(skin.ink, 0.2)
        border.width: skin.hasContent ? 1 : 0
    }
    Rectangle {
        objectName: "line"
        x: -4
        width: 1
        height: parent.height
        visible: !skin.hasContent
        color: Qt.alpha(skin.ink, 0.2)
    }
    Item {
        objectName: "arrowGroup"
        x: skin.hasContent ? 10 : (skin.width - width) / 2
        width: 11
        height: parent.height

        Icon {
            objectName: "arrow"
            anchors.centerIn: parent
            name: "expand_more"
            size: 22
            color: skin.ink
        }
    }
}

import QtQuick
import Bandwise.Skins

// Plays the video whose opening screen is in view: its play symbol and its label on a sun pill.
BaseButton {
    id: control

    implicitWidth: Math.max(Theme.touchSize, Math.ceil(row.implicitWidth) + 36)

    background: Rectangle {
        radius: control.radius
        color: control.down ? Theme.pressed(Theme.sun) : Theme.sun
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.smallGap

        Icon {
            objectName: "playopeningscreen"
            anchors.verticalCenter: parent.verticalCenter
            name: "play_arrow"
            size: 20
        }
        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: Theme.navy
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }
}

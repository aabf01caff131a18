import QtQuick
import Bandwise.Skins

// The rate button where there is little room: a short banner, a star with a small exclamation mark over it, and
// the label. It looks the same in every state.
BaseButton {
    id: control

    implicitWidth: Math.max(Theme.touchSize, banner.x + label.implicitWidth + Theme.gap)
    implicitHeight: 36
    opacity: 1

    background: Rectangle {
        radius: height / 2
        color: Theme.card
        border.color: Theme.hairline
    }

    Item {
        id: banner

        x: Theme.smallGap
        width: 26
        height: control.height

        Icon {
            objectName: "star"
            anchors.centerIn: parent
            name: "star"
            size: 22
            color: Theme.writingColor
        }
        Rectangle {
            objectName: "exclamationMark"
            x: 16
            y: 4
            width: 12
            height: 12
            radius: 6
            color: Theme.wrong

            TextLabel {
                anchors.centerIn: parent
                text: "!"
                font: Theme.typeStyle(9, Font.Bold)
                color: Theme.card
                Accessible.ignored: true
            }
        }
    }

    TextLabel {
        id: label

        objectName: "labelDisplay"
        x: banner.x + banner.width + 6
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, control.width - x - Theme.gap)
        text: control.text
        font: Theme.label
        color: Theme.navy
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

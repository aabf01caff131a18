import QtQuick
import Bandwise.Skins

// A rate button: a banner, a star with a small exclamation mark over it, and the label, bottom to top. It looks
// the same in every state.
BaseButton {
    id: control

    property font labelFont: Theme.label
    property real starSize: 22
    property color borderColor: Theme.hairline

    implicitWidth: Math.max(Theme.touchSize, mark.x + mark.width + 6 + label.implicitWidth + Theme.gap)
    opacity: 1

    background: Rectangle {
        objectName: "banner"
        radius: height / 2
        color: Theme.card
        border.color: control.borderColor
    }

    Item {
        id: mark

        x: Theme.smallGap + 2
        width: control.starSize + 4
        height: control.height

        Icon {
            objectName: "star"
            anchors.centerIn: parent
            name: "star"
            size: control.starSize
            color: Theme.writingColor
        }
        Rectangle {
            objectName: "exclamationMark"
            x: parent.width - 10
            y: parent.height / 2 - control.starSize / 2 - 2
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
        x: mark.x + mark.width + 6
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, control.width - x - Theme.gap)
        text: control.text
        font: control.labelFont
        color: Theme.navy
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

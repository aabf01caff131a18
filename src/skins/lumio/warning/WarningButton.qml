import QtQuick
import Bandwise.Skins

// An answer to a warning: its label beside a 20 by 20 icon, tinted under the pointer, where the icon eases to
// 0.8, and shaded darker still while pressed. The icon is the button's child.
BaseButton {
    id: control

    // Whether this answer throws the work away: then it has an outline on the card's white at rest.
    property bool losesWork: false
    property color labelColor
    property color restFill
    property color hoverFill
    readonly property color pressedFill: Theme.pressed(hoverFill)
    readonly property color fill: down || checked ? pressedFill
                                : hovered ? hoverFill : losesWork ? Theme.card : restFill
    default property alias graphic: iconBox.data

    implicitWidth: Math.max(111, Math.ceil(label.implicitWidth) + 20 + Theme.smallGap + leftPadding + rightPadding)
    implicitHeight: Math.max(40, Theme.touchSize)
    horizontalPadding: 18

    background: Rectangle {
        objectName: "fill"
        radius: control.radius
        color: control.fill
        border.color: control.losesWork && !control.hovered && !control.down ? Theme.outline : "transparent"
        border.width: 1
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.smallGap

        Item {
            id: iconBox

            objectName: "iconDisplay"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            opacity: control.hovered && !control.down ? 0.8 : 1
        }
        TextLabel {
            id: label

            objectName: "labelDisplay"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(implicitWidth), control.width - 20 - 2 * Theme.smallGap)
            text: control.text
            font: control.font
            color: control.labelColor
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}

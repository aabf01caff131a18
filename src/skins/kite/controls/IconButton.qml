import QtQuick
import Bandwise.Skins

// An icon on a shape that may be smaller than the touch area. Set `text` all the same: it names the button.
BaseButton {
    id: control

    property string iconName
    property int iconSize: 24
    property color iconColor: Theme.navy
    property color fill: "transparent"
    property color pressedFill: fill.a > 0 ? Theme.pressed(fill) : Theme.underlay
    property color borderColor: "transparent"
    property real shapeSize: Math.min(width, height)

    radius: shapeSize / 2

    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: control.shapeSize
            height: control.shapeSize
            radius: control.radius
            color: control.down ? control.pressedFill : control.fill
            border.color: control.borderColor
            border.width: control.borderColor.a > 0 ? 1 : 0
        }
        Icon {
            anchors.centerIn: parent
            name: control.iconName
            size: control.iconSize
            color: control.iconColor
        }
    }
}

import QtQuick
import Bandwise.Skins

// The one main action of a task: a label, with an optional icon before or after it, on a filled shape.
BaseButton {
    id: control

    property color fill: Theme.navy
    property color pressedFill: Theme.pressed(fill)
    property color borderColor: "transparent"
    property color textColor: Theme.card
    property color iconColor: textColor
    property string iconName
    property bool iconTrails: false
    readonly property real iconSpace: iconName ? 20 + Theme.smallGap : 0

    implicitWidth: Math.max(Theme.touchSize, Math.ceil(label.implicitWidth) + iconSpace + leftPadding + rightPadding)
    horizontalPadding: 18

    background: Rectangle {
        radius: control.radius
        color: control.down ? control.pressedFill : control.fill
        border.color: control.borderColor
        border.width: control.borderColor.a > 0 ? 1 : 0
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.smallGap
        layoutDirection: control.iconTrails ? Qt.RightToLeft : Qt.LeftToRight

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.iconName !== ""
            name: control.iconName
            size: 20
            color: control.iconColor
        }
        TextLabel {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            // A tight button gives up its padding before it cuts its label.
            width: Math.min(Math.ceil(implicitWidth), control.width - control.iconSpace - Theme.smallGap)
            text: control.text
            font: control.font
            color: control.textColor
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}

import QtQuick
import Bandwise.Skins

// A button that keeps what the learner changed: an icon beside the label on a two-shade fill, which darkens
// under the pointer and darker still when pressed.
BaseButton {
    id: control

    property string iconName: "save"
    readonly property real shade: down ? 1.24 : hovered ? 1.12 : 1

    implicitWidth: Math.max(21, icon.width + row.spacing + Math.ceil(label.implicitWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, 21)
    horizontalPadding: 18

    background: Rectangle {
        objectName: "fill"
        radius: control.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(Theme.raised, control.shade) }
            GradientStop { position: 1; color: Qt.darker(Theme.navy, control.shade) }
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.smallGap

        Icon {
            id: icon
            objectName: "iconDisplay"
            anchors.verticalCenter: parent.verticalCenter
            name: control.iconName
            size: 20
            color: Theme.card
        }
        TextLabel {
            id: label
            objectName: "labelDisplay"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(implicitWidth), control.availableWidth - icon.width - row.spacing)
            text: control.text
            font: control.font
            color: Theme.card
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}

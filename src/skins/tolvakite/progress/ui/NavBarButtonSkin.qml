import QtQuick
import Bandwise.Skins

// Raised grey when selected, as if pressed in; white words on navy otherwise.
BaseButton {
    id: tab

    property bool selected
    property real minimumWidth: 120

    implicitWidth: Math.max(minimumWidth, 144, implicitContentWidth + 24)
    implicitHeight: Theme.touchSize
    opacity: enabled || selected ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    background: Rectangle {
        objectName: "fill"
        radius: tab.radius
        visible: tab.selected || tab.down || tab.hovered
        border.width: tab.selected ? 1 : 0
        border.color: "#E4E5E5"
        gradient: Gradient {
            GradientStop { position: 0; color: tab.down ? "#AAAAAA" : "#BBBDBD" }
            GradientStop { position: 1; color: tab.down ? "#929496" : tab.hovered && tab.selected ? "#8E8F90" : "#9FA0A1" }
        }

        Rectangle {
            objectName: "innerStroke"
            anchors.fill: parent
            anchors.margins: 1
            radius: parent.radius - 1
            visible: tab.selected
            color: "transparent"
            border.color: "#CDCFCF"
        }
    }

    contentItem: TextLabel {
        objectName: "labelDisplay"
        text: tab.text
        font: Theme.typeStyle(16, tab.selected ? Font.Bold : Font.Medium)
        color: tab.selected || tab.down || tab.hovered ? Theme.ink : Theme.card
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

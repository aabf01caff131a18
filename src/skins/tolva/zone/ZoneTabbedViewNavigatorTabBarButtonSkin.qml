import QtQuick
import Bandwise.Skins

BaseButton {
    id: tab

    property bool selected
    property color selectedColor
    property color accentColor
    readonly property color face: selected ? selectedColor : down ? "#202020" : "#4A4A4B"

    radius: 0
    opacity: enabled || selected ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    background: Rectangle {
        objectName: "fill"
        gradient: Gradient {
            GradientStop { position: 0; color: tab.face }
            GradientStop { position: 0.88; color: tab.face }
            GradientStop { position: 1; color: tab.selected || tab.down ? tab.face : "#222222" }
        }

        Rectangle { width: tab.width; height: 3; visible: tab.selected; color: tab.accentColor }
        Rectangle { width: 1; height: tab.height; visible: !tab.selected && tab.x > 0; color: "#333333" }
    }

    contentItem: TextLabel {
        objectName: "labelDisplay"
        text: tab.text
        font: Theme.typeStyle(15, tab.selected ? Font.Bold : Font.Medium)
        color: Theme.card
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

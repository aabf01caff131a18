import QtQuick
import Bandwise.Platform
import Bandwise.Skins

BaseButton {
    id: tab

    property string iconName
    // A drawing shown in place of the named icon.
    property Item iconGraphic
    property bool selected

    implicitHeight: Theme.barHeight
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    contentItem: Item {
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 7
            width: 60
            height: 32
            radius: height / 2
            color: tab.selected ? Theme.navy : tab.down ? Theme.mist : "transparent"

            Icon {
                anchors.centerIn: parent
                visible: !tab.iconGraphic
                name: tab.iconName
                color: tab.selected ? Theme.card : Theme.muted
            }
            Slot {
                anchors.centerIn: parent
                width: 24
                height: 24
                item: tab.iconGraphic
            }
            Binding {
                target: tab.iconGraphic
                property: "color"
                value: tab.selected ? Theme.card : Theme.muted
                when: tab.iconGraphic !== null
            }
        }
        TextLabel {
            y: 41
            width: parent.width
            height: 18
            text: tab.text
            font: Theme.typeStyle(13, tab.selected ? Font.Bold : Font.Medium)
            color: tab.selected ? Theme.navy : Theme.muted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Skins

// The progress tabs on a navy pill; the end tabs are wider than the middle ones.
Rectangle {
    id: bar

    property var tabs: []
    property int selectedIndex: 0
    signal tabClicked(int index)

    implicitWidth: row.implicitWidth + 8
    implicitHeight: 52
    radius: Theme.cardRadius
    color: Theme.navy
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.PageTabList

    Row {
        id: row

        x: 4
        y: 4

        Repeater {
            id: buttons

            model: bar.tabs

            NavBarButtonSkin {
                required property var modelData
                required property int index

                objectName: "progressNavBar" + modelData.data
                minimumWidth: index === 0 || index === buttons.count - 1 ? 135 : 120
                text: modelData.label
                selected: index === bar.selectedIndex
                onClicked: bar.tabClicked(index)
            }
        }
    }
}

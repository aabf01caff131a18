pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.App
import Bandwise.Skins

Item {
    id: skin

    required property ZoneTabbedViewNavigator host

    Slot {
        objectName: "contentGroup"
        y: tabBar.height
        width: skin.width
        height: skin.height - y
        item: skin.host.selectedNavigator
    }

    Rectangle {
        objectName: "ZonesBinder"
        anchors.fill: tabBar
        color: "#222222"
    }

    Row {
        id: tabBar
        objectName: "tabBar"
        height: 43
        Accessible.role: Accessible.PageTabList

        Repeater {
            model: skin.host.navigators.length

            ZoneTabbedViewNavigatorTabBarButtonSkin {
                required property int index

                objectName: skin.host.navigators[index].objectName + "Tab"
                width: Math.round(skin.width * (index + 1) / 4) - Math.round(skin.width * index / 4)
                height: tabBar.height
                text: skin.host.navigators[index].label
                enabled: skin.host.navigators[index].enabled
                selected: index === skin.host.selectedIndex
                selectedColor: skin.host.selectedColor
                accentColor: skin.host.accentColor
                onClicked: skin.host.selectedIndex = index
            }
        }
    }
}

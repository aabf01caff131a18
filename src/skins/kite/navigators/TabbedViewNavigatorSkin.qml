pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Platform
import Bandwise.Skins

Item {
    id: skin

    required property TabbedViewNavigator host

    Slot {
        width: skin.width
        height: skin.height - (skin.host.reservesTabBar ? tabBar.height : 0)
        item: skin.host.selectedNavigator
    }

    Rectangle {
        id: tabBar

        objectName: "tabBar"
        y: skin.height - height
        width: skin.width
        height: Theme.barHeight
        visible: skin.host.tabBarVisible
        color: Theme.card
        Accessible.role: Accessible.PageTabList

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.hairline
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                id: tabs

                model: skin.host.navigators.length

                NavigatorTab {
                    required property int index

                    objectName: skin.host.navigators[index].objectName + "Tab"
                    width: Math.min(136, Math.floor(skin.width / Math.max(1, tabs.count)))
                    text: skin.host.navigators[index].label
                    iconName: skin.host.navigators[index].icon
                    iconGraphic: skin.host.navigators[index].iconGraphic
                    selected: index === skin.host.selectedIndex
                    onClicked: skin.host.selectedIndex = index
                }
            }
        }
    }
}

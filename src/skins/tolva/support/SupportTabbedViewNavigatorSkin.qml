pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// Page tabs above the page, as on the More screen.
Item {
    id: skin

    required property TabbedViewNavigator host

    opacity: enabled ? 1 : Theme.disabledOpacity

    SegmentedBar {
        id: tabBar

        objectName: "tabBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap

        Repeater {
            model: skin.host.navigators.length

            SegmentButton {
                required property int index

                objectName: skin.host.navigators[index].objectName + "Tab"
                text: skin.host.navigators[index].label
                selected: index === skin.host.selectedIndex
                onClicked: skin.host.selectedIndex = index
            }
        }
    }

    Slot {
        objectName: "contentGroup"
        y: tabBar.y + tabBar.height
        width: skin.width
        height: skin.height - y
        item: skin.host.selectedNavigator
    }
}

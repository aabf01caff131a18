pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// Page tabs above the page, as on the More screen.
Item {
    id: skin

    required property TabbedViewNavigator host

    opacity: enabled ? 1 : Theme.disabledOpacity

    SupportButtonBarSkin {
        id: tabBar

        objectName: "tabBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        host: skin.host
    }

    Slot {
        objectName: "contentGroup"
        y: tabBar.y + tabBar.height
        width: skin.width
        height: skin.height - y
        item: skin.host.selectedNavigator
    }
}

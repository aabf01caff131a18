pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The tab bar along the top, a hairline, and the selected navigator below.
Item {
    id: skin

    required property TabbedViewNavigator host

    opacity: enabled ? 1 : Theme.disabledOpacity

    SupportButtonBarSkin {
        objectName: "tabBar"
        x: Theme.pageMargin
        height: Theme.touchSize + Theme.smallGap
        host: skin.host
    }

    Rectangle {
        y: Theme.touchSize + Theme.smallGap
        width: skin.width
        height: 1
        color: Theme.hairline
    }

    Slot {
        objectName: "contentGroup"
        y: Theme.touchSize + Theme.smallGap + 1
        width: skin.width
        height: skin.height - y
        item: skin.host.selectedNavigator
    }
}

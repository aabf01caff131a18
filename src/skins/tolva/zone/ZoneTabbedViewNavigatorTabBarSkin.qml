import QtQuick
import Bandwise.App
import Bandwise.Skins

// The section tabs side by side, all alike, sharing the bar's width.
Item {
    id: skin

    required property ZoneButtonBar host

    opacity: host.currentState === "disabled" ? Theme.disabledOpacity : 1
    Accessible.role: Accessible.PageTabList

    Component {
        id: tab

        ZoneTabbedViewNavigatorTabBarButtonSkin {}
    }

    ButtonBarGroup {
        host: skin.host
        height: skin.height
        firstButton: tab
        middleButton: tab
        lastButton: tab
    }
}

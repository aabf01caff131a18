import QtQuick
import Bandwise.Platform
import Bandwise.App
import Bandwise.Skins

// The tab bar over the selected section. The panel's binder lies behind the bar.
Item {
    id: skin

    required property ZoneTabbedViewNavigator host

    opacity: host.currentState === "disabled" ? Theme.disabledOpacity : 1

    ZoneButtonBar {
        id: tabBar
        objectName: "tabBar"
        width: skin.width
        height: 43
        selectedColor: skin.host.selectedColor
        accentColor: skin.host.accentColor
    }

    Slot {
        objectName: "contentGroup"
        y: tabBar.height
        width: skin.width
        height: skin.height - y
        item: skin.host.selectedNavigator
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The support page's tab bar: a tab for each of the navigator's navigators.
Row {
    id: bar

    required property TabbedViewNavigator host

    spacing: Theme.padding
    Accessible.role: Accessible.PageTabList

    Repeater {
        model: bar.host.navigators.length

        SupportNavBarButtonSkin {
            required property int index

            objectName: bar.host.navigators[index].objectName + "Tab"
            y: Theme.smallGap
            text: bar.host.navigators[index].label
            selected: index === bar.host.selectedIndex
            onClicked: bar.host.selectedIndex = index
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The support page's tab bar: a tab for each of the navigator's navigators, as on the More screen.
SegmentedBar {
    id: bar

    required property TabbedViewNavigator host

    Repeater {
        model: bar.host.navigators.length

        SupportNavBarButtonSkin {
            required property int index

            objectName: bar.host.navigators[index].objectName + "Tab"
            text: bar.host.navigators[index].label
            selected: index === bar.host.selectedIndex
            onClicked: bar.host.selectedIndex = index
        }
    }
}

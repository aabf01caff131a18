pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// Text tabs along the top; the selected one is bold and underlined.
Item {
    id: skin

    required property TabbedViewNavigator host

    opacity: enabled ? 1 : Theme.disabledOpacity

    Row {
        objectName: "tabBar"
        x: Theme.pageMargin
        height: Theme.touchSize + Theme.smallGap
        spacing: Theme.padding
        Accessible.role: Accessible.PageTabList

        Repeater {
            model: skin.host.navigators.length

            BaseButton {
                id: tab

                required property int index
                readonly property bool selected: index === skin.host.selectedIndex

                objectName: skin.host.navigators[index].objectName + "Tab"
                y: Theme.smallGap
                text: skin.host.navigators[index].label
                Accessible.role: Accessible.PageTab
                Accessible.selected: selected
                onClicked: skin.host.selectedIndex = index

                contentItem: TextLabel {
                    objectName: "labelDisplay"
                    text: tab.text
                    font: Theme.typeStyle(16, tab.selected ? Font.Bold : Font.Medium)
                    color: tab.selected ? Theme.navy : Theme.muted
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.NoWrap
                    Accessible.ignored: true
                }
                Rectangle {
                    y: tab.height - 3
                    width: tab.width
                    height: 3
                    radius: 1.5
                    color: Theme.navy
                    visible: tab.selected
                }
            }
        }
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

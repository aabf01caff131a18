pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Skins

// One dot for each page of a pager; the current page's is dark.
Row {
    id: display

    property int count
    property int selectedIndex

    spacing: Theme.smallGap
    Accessible.role: Accessible.Indicator
    Accessible.name: (selectedIndex + 1) + " / " + count

    Repeater {
        model: display.count

        Rectangle {
            required property int index

            objectName: "dot"
            width: 8
            height: 8
            radius: 4
            color: index === display.selectedIndex ? "#4E4E4E" : "#AAAAAA"
        }
    }
}

import QtQuick
import Bandwise.Skins

// Page tabs side by side on a mist pill. It holds SegmentButtons, or a Repeater of them.
Rectangle {
    id: bar

    default property alias buttons: row.data

    width: row.width + 8
    height: Theme.touchSize + 8
    radius: Theme.buttonRadius + 4
    color: Theme.mist
    Accessible.role: Accessible.PageTabList

    Row {
        id: row

        x: 4
        y: 4
    }
}

import QtQuick
import Bandwise.Skins

// One page tab of a SegmentedBar: navy while selected, navy text on mist otherwise.
BaseButton {
    id: segment

    property bool selected

    width: Math.max(180, implicitWidth)
    horizontalPadding: Theme.padding
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    background: Rectangle {
        radius: Theme.buttonRadius
        color: segment.selected ? Theme.navy : segment.down ? Theme.pressed(Theme.mist) : "transparent"
    }
    contentItem: TextLabel {
        objectName: "labelDisplay"
        text: segment.text
        font: Theme.typeStyle(16, segment.selected ? Font.Bold : Font.Medium)
        color: segment.selected ? Theme.card : Theme.navy
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
}

import QtQuick
import Bandwise.Skins

// One tab of the support page: its words, bold and underlined while selected.
BaseButton {
    id: tab

    property bool selected: false

    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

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

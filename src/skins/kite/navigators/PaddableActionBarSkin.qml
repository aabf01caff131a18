import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The top bar: navigation on the left, actions on the right and the title in the space between.
Rectangle {
    id: bar

    property alias navigationContent: navigation.item
    property alias titleContent: title.item
    property alias actionContent: actions.item
    property real buttonSpacing: Theme.largeGap

    height: Theme.barHeight
    color: Theme.card

    Slot {
        id: title

        x: navigation.x + navigation.width + (navigation.width > 0 ? bar.buttonSpacing : 0)
        width: actions.x - x - bar.buttonSpacing
        height: bar.height
    }
    Slot {
        id: navigation

        x: Theme.pageMargin
        anchors.verticalCenter: parent.verticalCenter
    }
    Slot {
        id: actions

        x: bar.width - width - Theme.pageMargin
        anchors.verticalCenter: parent.verticalCenter
    }
    Rectangle {
        y: bar.height - height
        width: bar.width
        height: 1
        color: Theme.hairline
    }
}

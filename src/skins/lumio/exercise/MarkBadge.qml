import QtQuick
import Bandwise.Skins

// A white symbol on a disc.
Rectangle {
    id: badge

    property alias iconName: symbol.name

    height: width
    radius: width / 2

    Icon {
        id: symbol

        anchors.centerIn: parent
        size: Math.round(badge.width * 0.72)
        color: Theme.card
    }
}

import QtQuick
import Bandwise.Skins

// A key of the player's control bar. Its children are its symbols, of which it shows those that are visible.
BaseButton {
    id: control

    default property alias symbols: holder.data

    radius: Math.min(width, height) / 2

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(control.width, control.height)
        height: width
        radius: width / 2
        color: control.down ? Theme.raised : "transparent"
    }
    Item {
        id: holder
        anchors.centerIn: parent
        width: 24
        height: 24
    }
}

import QtQuick
import Bandwise.Skins

Rectangle {
    id: badge

    // Counted from 0, shown from 1.
    property int index

    width: 25
    height: width
    radius: width / 2
    color: Theme.navy

    TextLabel {
        anchors.centerIn: parent
        text: badge.index + 1
        font: Theme.typeStyle(14, Font.Bold)
        color: Theme.card
    }
}

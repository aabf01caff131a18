import QtQuick
import Bandwise.Skins

// Laid over a card on paper, it rounds off whatever reaches into the card's corners and draws the outline.
Rectangle {
    anchors.fill: parent
    anchors.margins: -border.width
    color: "transparent"
    radius: Theme.cardRadius + border.width
    border.width: 8
    border.color: Theme.paper

    Card {
        anchors.fill: parent
        anchors.margins: parent.border.width - 1
        color: "transparent"
        radius: Theme.cardRadius + 1
    }
}

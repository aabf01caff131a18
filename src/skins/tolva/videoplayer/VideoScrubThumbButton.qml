import QtQuick
import Bandwise.Skins

// The round thumb of the player's sliders.
Rectangle {
    width: 16
    height: 16
    radius: 8
    color: Theme.card
}

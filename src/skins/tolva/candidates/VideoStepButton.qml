import QtQuick
import Bandwise.Skins

// What the previous and next buttons of the carousel share.
IconButton {
    width: 56
    height: 56
    iconSize: 32
    fill: Theme.navy
    iconColor: Theme.card
}

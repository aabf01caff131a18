import QtQuick
import Bandwise.Skins

// A key of the player's control bar.
IconButton {
    iconColor: Theme.card
    pressedFill: Theme.raised
}

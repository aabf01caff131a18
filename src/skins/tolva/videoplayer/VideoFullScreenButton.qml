import QtQuick
import Bandwise.Skins

// Offers to leave while the player fills the screen.
Icon {
    property bool leaves

    name: leaves ? "fullscreen_exit" : "fullscreen"
    color: Theme.card
}

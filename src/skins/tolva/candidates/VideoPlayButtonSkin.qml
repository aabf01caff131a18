import QtQuick
import Bandwise.Skins

// Plays the video whose opening screen is in view.
PrimaryButton {
    iconName: "play_arrow"
    fill: Theme.sun
    textColor: Theme.navy
}

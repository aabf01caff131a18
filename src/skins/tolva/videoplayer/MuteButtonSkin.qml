import QtQuick
import Bandwise.Framework

// Has no look of its own for a muted player beyond its symbol.
VideoButton {
    required property MvxVideoPlayer player

    text: player.copy("videoVolume")
    iconName: player.muted || player.volume === 0 ? "volume_off" : "volume_up"
    onClicked: player.muted = !player.muted
}

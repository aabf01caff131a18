import QtQuick
import Bandwise.Framework

// Has no look of its own for a muted player beyond its symbol.
VideoButton {
    id: button

    required property MvxVideoPlayer player

    text: player.copy("videoVolume")
    onClicked: player.muted = !player.muted

    VideoVolumeButton {
        objectName: "playSymbol"
        silent: button.player.muted || button.player.volume === 0
    }
}

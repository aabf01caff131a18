import QtQuick
import Bandwise.Framework

// Offers to pause while the player plays, and to play otherwise.
VideoButton {
    id: button

    required property MvxVideoPlayer player

    text: player.copy(player.playing ? "videoPause" : "videoPlay")
    onClicked: player.playing ? player.pause() : player.play()

    VideoPlayButton {
        objectName: "playSymbol"
        visible: !button.player.playing
    }
    VideoPauseButton {
        objectName: "pauseSymbol"
        visible: button.player.playing
    }
}

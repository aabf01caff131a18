import QtQuick
import Bandwise.Framework

// Offers to pause while the player plays, and to play otherwise.
VideoButton {
    required property MvxVideoPlayer player

    text: player.copy(player.playing ? "videoPause" : "videoPlay")
    iconName: player.playing ? "pause" : "play_arrow"
    onClicked: player.playing ? player.pause() : player.play()
}

import QtQuick
import Bandwise.Framework

VideoButton {
    required property MvxVideoPlayer player

    text: player.copy("videoFullScreen")
    iconName: player.fullScreen ? "fullscreen_exit" : "fullscreen"
    enabled: player.fullScreenEnabled
    onClicked: player.fullScreen = !player.fullScreen
}

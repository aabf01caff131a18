import QtQuick
import Bandwise.Framework

VideoButton {
    id: button

    required property MvxVideoPlayer player

    text: player.copy("videoFullScreen")
    enabled: player.fullScreenEnabled
    onClicked: player.fullScreen = !player.fullScreen

    VideoFullScreenButton {
        objectName: "playSymbol"
        leaves: button.player.fullScreen
    }
}

import Bandwise.Skins

TimerButtonSkin {
    objectName: "pauseButton"
    iconName: "pause"
    onClicked: timer.pause()
}

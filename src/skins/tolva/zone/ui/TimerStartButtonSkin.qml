import Bandwise.Skins

TimerButtonSkin {
    objectName: "startButton"
    iconName: "play_arrow"
    onClicked: timer.start()
}

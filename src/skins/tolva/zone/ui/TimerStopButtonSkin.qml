import Bandwise.Skins

TimerButtonSkin {
    objectName: "stopButton"
    iconName: "stop"
    onClicked: timer.stop()
}

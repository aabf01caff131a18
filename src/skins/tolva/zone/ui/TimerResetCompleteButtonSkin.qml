import Bandwise.Skins

TimerButtonSkin {
    objectName: "resetCompleteButton"
    iconName: "replay"
    onClicked: timer.resetComplete()
}

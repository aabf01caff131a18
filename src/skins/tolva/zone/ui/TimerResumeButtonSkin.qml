import Bandwise.Skins

TimerButtonSkin {
    objectName: "resumeButton"
    iconName: "play_arrow"
    onClicked: timer.resume()
}

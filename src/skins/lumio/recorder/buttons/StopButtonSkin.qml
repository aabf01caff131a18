import Bandwise.Skins

RecorderKey {
    objectName: "stopButton"
    iconName: "stop"
}

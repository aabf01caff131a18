import Bandwise.Skins

RecorderKey {
    objectName: "pauseButton"
    iconName: "pause"
}

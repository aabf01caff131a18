import Bandwise.Skins

RecorderKey {
    objectName: "playButton"
    iconName: "play_arrow"
}

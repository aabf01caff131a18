import Bandwise.Skins

RecorderKey {
    objectName: "maxButton"
}

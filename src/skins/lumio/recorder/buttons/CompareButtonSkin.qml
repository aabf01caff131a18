import Bandwise.Skins

RecorderKey {
    objectName: "compareButton"
}

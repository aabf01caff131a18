import Bandwise.Skins

RecorderKey {
    objectName: "newButton"
}

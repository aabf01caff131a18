import Bandwise.Skins

RecorderKey {
    objectName: "saveButton"
}

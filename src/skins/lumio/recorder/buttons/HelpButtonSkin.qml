import Bandwise.Skins

RecorderKey {
    objectName: "helpButton"
    iconName: "help_outline"
}

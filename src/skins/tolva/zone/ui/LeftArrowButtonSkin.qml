import Bandwise.Skins

IconButton {
    objectName: "leftArrowButton"
    iconName: "chevron_left"
    shapeSize: 36
    fill: Theme.mist
}

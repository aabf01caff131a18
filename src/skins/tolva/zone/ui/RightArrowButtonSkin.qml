import Bandwise.Skins

LeftArrowButtonSkin {
    objectName: "rightArrowButton"
    iconName: "chevron_right"
}

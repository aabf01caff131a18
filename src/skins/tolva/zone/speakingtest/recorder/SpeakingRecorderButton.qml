import Bandwise.Skins

IconButton {
    shapeSize: 40
    fill: Theme.speakingTint
    iconColor: down || hovered ? "#555555" : Theme.speakingColorDark
}

import Bandwise.Skins

PrimaryButton {
    objectName: "speakingStartButton"
    horizontalPadding: 28
    fill: Theme.speakingColorDark
    iconName: "play_arrow"
}

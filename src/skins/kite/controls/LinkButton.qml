import Bandwise.Skins

PrimaryButton {
    fill: "transparent"
    pressedFill: Theme.underlay
    textColor: Theme.link
    horizontalPadding: Theme.smallGap
}

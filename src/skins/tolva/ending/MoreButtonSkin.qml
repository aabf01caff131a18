import Bandwise.Skins

PrimaryButton {
    fill: hovered ? Theme.link : Theme.navy
    pressedFill: Theme.link
}

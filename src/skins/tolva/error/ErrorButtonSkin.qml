import Bandwise.Skins

PrimaryButton {
    horizontalPadding: 32
    fill: hovered ? Theme.raised : Theme.navy
}

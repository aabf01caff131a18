import Bandwise.Skins

PrimaryButton {
    fill: Theme.mist
    textColor: Theme.navy
}

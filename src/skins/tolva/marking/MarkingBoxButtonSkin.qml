import Bandwise.Skins

PrimaryButton {
    width: 148
    height: 48
}

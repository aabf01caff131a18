import Bandwise.Skins

VSliderThumbSkin {
    border.color: Theme.speakingColorDark
}

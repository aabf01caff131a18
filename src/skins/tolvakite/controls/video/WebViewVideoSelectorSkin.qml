import Bandwise.Skins

AndroidWebViewVideoSelectorSkin {
    showsPoster: false
}

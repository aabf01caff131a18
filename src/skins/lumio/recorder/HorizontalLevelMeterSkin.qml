import Bandwise.Skins

// It fills along the same axis as the plain meter; whoever places it turns it on its side.
LevelMeterSkin {
    trackColor: "#D1D1D1"
    lampTrackColor: "transparent"
    lowColor: "#D11800"
    radius: 3
}

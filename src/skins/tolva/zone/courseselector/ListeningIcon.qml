import Bandwise.Skins

// The listening course's sign on its button of the wheel: headphones.
Icon {
    name: "headset"
}

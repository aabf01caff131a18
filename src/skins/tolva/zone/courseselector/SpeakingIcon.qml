import Bandwise.Skins

// The speaking course's sign on its button of the wheel: two speech bubbles.
Icon {
    name: "forum"
}

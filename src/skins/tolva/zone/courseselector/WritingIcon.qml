import Bandwise.Skins

// The writing course's sign on its button of the wheel: a pencil.
Icon {
    name: "edit"
}

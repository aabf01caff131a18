import Bandwise.Skins

// The tabs between the ends.
NavBarButtonBase {
    minimumWidth: 120
    pressedShadow: "#40000000"
}

import Bandwise.Skins

// The last tab.
NavBarButtonBase {
    minimumWidth: 135
    pressedShadow: "#4D000000"
}

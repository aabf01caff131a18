import Bandwise.Skins

// The first tab.
NavBarButtonBase {
    minimumWidth: 135
    pressedShadow: "#40000000"
}

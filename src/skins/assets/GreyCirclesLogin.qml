import Bandwise.Skins

// Rings around the bottom right corner.
Picture {
    width: 303
    height: 112
    path: "assets/greyCirclesLogin.svg"
}

import Bandwise.Skins

// Rings that rise from the middle of the bottom edge.
Picture {
    width: 173
    height: 64
    path: "assets/greyCircles.svg"
}

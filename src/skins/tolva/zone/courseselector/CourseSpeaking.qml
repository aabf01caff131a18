import Bandwise.Skins

// The speaking course's picture in the middle of the wheel.
Picture {
    path: "assets/courses/speaking.svg"
}

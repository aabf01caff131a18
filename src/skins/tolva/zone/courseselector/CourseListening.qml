import Bandwise.Skins

// The listening course's picture in the middle of the wheel.
Picture {
    path: "assets/courses/listening.svg"
}

import Bandwise.Skins

// The writing course's picture in the middle of the wheel.
Picture {
    path: "assets/courses/writing.svg"
}

import Bandwise.Skins

// The reading course's picture in the middle of the wheel.
Picture {
    path: "assets/courses/reading.svg"
}

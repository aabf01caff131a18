import Bandwise.Skins

// The exercise's style sheet gives a hint its margins.
NoteSkin {
    sideMargin: 0
    endMargin: 0
    maximumHeight: Infinity
}

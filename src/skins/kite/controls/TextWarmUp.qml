import QtQuick
import Bandwise.Skins

// One letter in no colour, for a screen that shows no text while the next one waits to be shown. Drawn, it has
// the renderer make what it draws every text with, which the graphics prepare the first time it is used, so
// that the next screen's first frame no longer waits for that. It must stay visible and opaque: an item that
// cannot be seen is left out of the frame.
Text {
    text: "a"
    textFormat: Text.PlainText
    font: Theme.body
    color: "transparent"
    Accessible.ignored: true
}

import QtQuick
import Bandwise.Skins

// A button that shows a picture over a coloured caption strip; it draws nothing itself. Its look is its
// background: ExamPracticeButton gives it its own.
BaseButton {
    // What the picture shows: the address of a picture, or a key that a skin of icons reads.
    property string thumbnailSource
    property color pictureBackgroundColor: Theme.mist
    property color textBackgroundColor: Theme.navy
    property bool isBottomLeftRound: true
    property bool isBottomRightRound: true
    property real stripHeight: 54
    // With the arrow the caption stands on the left, without it in the middle.
    property bool arrowVisible: true

    radius: Theme.cardRadius
    font: Theme.subheading
    // Its skin's overlapping shapes would show through each other if they faded, so the skin veils them.
    opacity: 1
}

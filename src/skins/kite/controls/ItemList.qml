import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

// Starts with no selection. Rows are buttons that tell the view when they are tapped; the view never
// listens to `currentIndex`, so a selection made in code raises no change.
ListView {
    clip: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    pixelAligned: true
    Accessible.role: Accessible.List

    T.ScrollBar.vertical: VScrollBarSkin {
        visible: !inactive
    }
}

import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

// Scrolls vertically. Set `contentHeight`, and keep the content `barSpace` clear of the right edge.
Flickable {
    readonly property real barSpace: 24

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true

    T.ScrollBar.vertical: VScrollBarSkin {
        visible: !inactive
    }
}

import QtQuick
import Bandwise.Skins

// One tab of the support page.
SegmentButton {
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}

import QtQuick
import Bandwise.Skins

// An arrow that points at a section boundary, in a full-size touch area.
Item {
    width: Theme.touchSize
    height: Theme.touchSize

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        width: 19
        height: 25
        path: "assets/arrowthumb.svg"
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}

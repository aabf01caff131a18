import QtQuick
import Bandwise.Skins

Item {
    id: thumb

    property bool focused

    objectName: "thumb"
    width: 16
    height: 16

    VideoScrubThumbButton {
        objectName: "playSymbol"
    }
    FocusRing {
        visible: thumb.focused
    }
}

import QtQuick
import Bandwise.Skins

Rectangle {
    id: thumb

    property bool focused

    objectName: "thumb"
    width: 16
    height: 16
    radius: 8
    color: Theme.card

    FocusRing {
        visible: thumb.focused
    }
}

import QtQuick
import Bandwise.Skins

Rectangle {
    objectName: "thumb"
    width: 24
    height: 24
    radius: 12
    color: Theme.card
    border.width: 3
    border.color: Theme.raised
}

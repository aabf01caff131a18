import QtQuick
import Bandwise.Skins

Rectangle {
    objectName: "track"
    width: 4
    radius: 2
    color: Theme.outline
}

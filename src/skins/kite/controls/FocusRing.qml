import QtQuick
import Bandwise.Skins

Rectangle {
    anchors.fill: parent
    anchors.margins: -3
    color: "transparent"
    radius: Theme.buttonRadius + 3
    border.width: 2
    border.color: Theme.link
}

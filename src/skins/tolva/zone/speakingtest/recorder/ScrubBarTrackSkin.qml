import QtQuick
import Bandwise.Skins

Rectangle {
    anchors.verticalCenter: parent.verticalCenter
    height: 6
    radius: 3
    color: Theme.hairline
}

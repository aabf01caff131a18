import QtQuick
import Bandwise.Skins

// Keeps a white label readable on a bright blue button.
Rectangle {
    anchors.fill: parent
    anchors.margins: 4
    radius: Theme.buttonRadius - 4
    color: Theme.navy
}

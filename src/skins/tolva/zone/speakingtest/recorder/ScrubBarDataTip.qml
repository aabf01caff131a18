import QtQuick
import Bandwise.Skins

TipBubble {
    id: tip

    objectName: "dataTip"
    anchors.horizontalCenter: parent.horizontalCenter
    y: -34

    // A flat underlay, as the look gives the things that float over a screen.
    Rectangle {
        objectName: "shadow"
        x: 2
        y: 2
        z: -1
        width: tip.width
        height: tip.height
        radius: tip.radius
        color: Theme.underlay
    }
}

import Bandwise.Skins

TipBubble {
    objectName: "dataTip"
    anchors.horizontalCenter: parent.horizontalCenter
    y: -34
}

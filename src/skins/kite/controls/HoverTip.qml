import QtQuick
import Bandwise.Skins

// A tool tip above its parent, shown while a mouse is over it. A finger brings none.
Item {
    id: tip

    property string text

    anchors.fill: parent

    HoverHandler {
        id: hover

        acceptedDevices: PointerDevice.Mouse
    }
    TipBubble {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - 6
        visible: hover.hovered && tip.text !== ""
        text: tip.text
    }
}

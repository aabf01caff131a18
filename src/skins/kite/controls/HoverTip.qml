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
        // A handler over a control keeps the mouse from it: it would stay in whatever look a press gave it.
        enabled: tip.text !== ""
    }
    TipBubble {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - 6
        visible: hover.hovered && tip.text !== ""
        text: tip.text
    }
}

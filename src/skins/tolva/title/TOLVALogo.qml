import QtQuick
import Bandwise.Skins

Item {
    implicitWidth: 55
    implicitHeight: 40

    Picture {
        anchors.fill: parent
        path: "tolva/title/assets/examBadge.svg"
    }

    TextLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 21
        text: "TOLVA"
        font: Theme.typeStyle(13, Font.Bold)
        color: Theme.card
    }
}

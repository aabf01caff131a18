import QtQuick
import Bandwise.Skins

Rectangle {
    property alias text: label.text

    implicitWidth: Math.max(40, label.width + 2 * Theme.gap)
    implicitHeight: label.height + Theme.gap
    radius: Theme.smallGap
    color: Theme.ink

    TextLabel {
        id: label

        objectName: "labelDisplay"
        anchors.centerIn: parent
        width: Math.min(Math.ceil(implicitWidth), 300)
        font: Theme.label
        color: Theme.card
    }
}

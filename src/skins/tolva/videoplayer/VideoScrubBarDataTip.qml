import QtQuick
import Bandwise.Skins

// The time under the scrub bar's thumb, above it, over a flat underlay.
Item {
    id: tip

    property alias text: label.text

    width: Math.max(30, label.implicitWidth)
    height: Math.max(24, label.implicitHeight)

    Rectangle {
        objectName: "shadow"
        x: 2
        y: 2
        width: tip.width
        height: tip.height
        radius: Theme.fieldRadius
        color: Theme.underlay
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.fieldRadius
        color: Theme.ink
    }
    TextLabel {
        id: label
        objectName: "labelDisplay"
        anchors.centerIn: parent
        padding: Theme.smallGap
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        font: Theme.note
        color: Theme.card
    }
}

import QtQuick
import Bandwise.Skins

// A callout that points to the channel buttons on its left.
Item {
    id: tip

    property alias text: label.text
    property alias textFont: label.font
    property real sidePadding: Theme.gap

    width: 159
    height: 65

    Rectangle {
        x: 3
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        rotation: 45
        color: Theme.sun
    }
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Theme.smallGap
        radius: Theme.buttonRadius
        color: Theme.sun

        TextLabel {
            id: label
            anchors.fill: parent
            leftPadding: tip.sidePadding
            rightPadding: tip.sidePadding
            font: Theme.label
            color: Theme.navy
            verticalAlignment: Text.AlignVCenter
        }
    }
}

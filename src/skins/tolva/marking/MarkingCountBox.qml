import QtQuick
import Bandwise.Skins

Rectangle {
    id: box

    property int count
    property string caption
    property string iconName
    property color ink

    width: 148
    height: 104
    radius: Theme.buttonRadius

    Row {
        y: 18
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        MarkBadge {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            color: box.ink
            iconName: box.iconName
        }
        TextLabel {
            text: box.count
            font: Theme.greeting
            color: box.ink
        }
    }
    TextLabel {
        y: 62
        anchors.horizontalCenter: parent.horizontalCenter
        text: box.caption
        font: Theme.button
        color: box.ink
    }
}

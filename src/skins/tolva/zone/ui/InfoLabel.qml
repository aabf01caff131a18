import QtQuick
import Bandwise.Skins

// A small box with one line or paragraph of information.
Rectangle {
    id: box

    property alias caption: infoCaption.text
    // The caption wraps at this width.
    property real captionWidth: Infinity

    implicitWidth: Math.max(100, infoCaption.x + infoCaption.width + Theme.gap)
    implicitHeight: Math.max(34, infoCaption.height + Theme.largeGap)
    radius: Theme.fieldRadius
    color: Theme.mist

    Icon {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        name: "info"
        size: 18
    }

    TextLabel {
        id: infoCaption
        objectName: "infoCaption"
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.ceil(implicitWidth), box.captionWidth)
        font: Theme.note
        color: Theme.navy
    }
}

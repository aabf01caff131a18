import QtQuick
import Bandwise.Platform
import Bandwise.Skins

DisablableIconItemRenderer {
    id: row

    property alias thumbnail: image.source

    implicitHeight: 58
    ruled: false

    // Marks the row that was chosen when the row was given its video, and keeps that mark until it is given
    // another: the list keeps the rows of a collection.
    Rectangle {
        id: border
        objectName: "imageBorder"
        anchors.fill: image
        anchors.margins: -2
        radius: 3
        visible: false
        color: Theme.navy
    }
    Component.onCompleted: border.visible = row.selected
    RemotePicture {
        id: image
        objectName: "image"
        x: Theme.smallGap
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 45
    }
    TextLabel {
        objectName: "videoLabel"
        x: image.x + image.width + Theme.largeGap
        anchors.verticalCenter: parent.verticalCenter
        width: symbol.x - x - Theme.smallGap
        text: row.text
        font: Theme.button
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    Icon {
        id: symbol
        x: row.width - width - Theme.largeGap
        anchors.verticalCenter: parent.verticalCenter
        name: !row.enabled ? "lock" : row.selected ? "play_circle_filled" : "play_circle_outline"
    }
}

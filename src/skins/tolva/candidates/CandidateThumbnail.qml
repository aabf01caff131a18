import QtQuick
import Bandwise.Skins

Rectangle {
    id: thumbnail

    property int videoIndex
    property bool marked

    objectName: "imageBorder"
    width: 116
    height: 67
    radius: 3
    color: marked ? Theme.navy : Theme.hairline

    OpeningScreen {
        anchors.fill: parent
        anchors.margins: 2
        videoIndex: thumbnail.videoIndex
    }
    NumberBadge {
        x: 6
        y: 6
        index: thumbnail.videoIndex
    }
    Icon {
        objectName: "playonthumbnail"
        x: thumbnail.width - width - 4
        y: thumbnail.height - height - 4
        visible: thumbnail.marked
        name: "play_circle_filled"
    }
}

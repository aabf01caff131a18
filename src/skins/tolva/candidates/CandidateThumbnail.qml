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
        objectName: ["videoThumb1", "videoThumb2", "videoThumb3", "videoThumb4", "videoThumb5", "videoThumb6",
                     "videoThumb7"][thumbnail.videoIndex] ?? ""
        anchors.fill: parent
        anchors.margins: 2
        videoIndex: thumbnail.videoIndex
    }
    NumberBadge {
        objectName: ["number1", "number2", "number3", "number4", "number5", "number6",
                     "number7"][thumbnail.videoIndex] ?? ""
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

import QtQuick
import Bandwise.Skins

DisablableIconItemRenderer {
    id: row

    required property int index

    implicitWidth: 136
    ruled: false

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    CandidateThumbnail {
        id: thumbnail
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        videoIndex: row.index
        marked: row.selected || row.hovered
    }
    TextLabel {
        objectName: "videoLabel"
        x: thumbnail.x
        y: thumbnail.y + thumbnail.height + 4
        width: thumbnail.width
        text: row.text
        font: Theme.label
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

import QtQuick
import Bandwise.Skins

DisablableIconItemRenderer {
    id: row

    required property int index

    implicitHeight: 80
    ruled: false

    CandidateThumbnail {
        id: thumbnail
        x: Theme.largeGap
        anchors.verticalCenter: parent.verticalCenter
        videoIndex: row.index
        marked: row.selected
    }
    TextLabel {
        objectName: "labelDisplay"
        x: thumbnail.x + thumbnail.width + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - x - Theme.largeGap
        text: row.text
        font: Theme.button
        Accessible.ignored: true
    }
}

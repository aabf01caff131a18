import QtQuick
import Bandwise.Framework
import Bandwise.Skins

VideoSelectorLayout {
    MvxVideoPlayer {
        objectName: "videoPlayer"
        anchors.fill: parent
    }
}

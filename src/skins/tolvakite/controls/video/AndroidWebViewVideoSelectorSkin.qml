import QtQuick
import Bandwise.Framework
import Bandwise.Skins

VideoSelectorLayout {
    WebViewVideoPlayer {
        objectName: "videoPlayer"
        anchors.fill: parent
    }
}

import QtQuick
import Bandwise.Platform
import Bandwise.Framework
import Bandwise.Skins

// Covers the player while that has nothing to show, and says why. Its children are its picture, which the
// selector fades in when a video ends.
Rectangle {
    id: placeholder

    required property VideoSelector selector
    default property alias picture: frame.data
    // Shown while no video is chosen.
    property string invitation

    visible: selector.status !== VideoSelector.Showing
    color: Theme.ink

    Item {
        id: frame
        anchors.fill: parent
    }
    InputShield {
        anchors.fill: parent
    }
    VideoNotice {
        objectName: "videoNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: placeholder.height - height - Theme.largeGap
        visible: text !== ""
        text: placeholder.selector.status === VideoSelector.Unavailable ? placeholder.selector.copy("videoError")
            : placeholder.selector.status === VideoSelector.Loading ? placeholder.selector.copy("videoLoading")
            : placeholder.invitation
    }
}

import QtQuick
import Bandwise.Skins

// The place of a candidate skin's player, which is its child, under the placeholder.
Item {
    id: place

    required property CandidateLayout layout
    default property alias player: frame.data

    x: layout.screen.x
    y: layout.screen.y
    width: layout.screen.width
    height: layout.screen.height
    visible: layout.carousel.playerVisible

    Rectangle {
        id: frame
        objectName: "videoHolderBackgroundVGroup"
        anchors.fill: parent
        color: Theme.ink
    }
    VideoPlaceholder {
        anchors.fill: parent
        selector: place.layout.host

        OpeningScreen {
            objectName: "placeholderImage"
            anchors.fill: parent
            videoIndex: place.layout.carousel.videoListIndex
        }
    }
}

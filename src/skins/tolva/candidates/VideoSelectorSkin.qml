pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Framework
import Bandwise.App
import Bandwise.Skins

CandidateLayout {
    id: skin

    carousel: rules
    listRoom: videoList.height
    channelsVisible: !rules.sliding

    DesktopCandidateCarousel {
        id: rules
        selector: skin.host
    }

    CandidateScreen {
        layout: skin

        MvxVideoPlayer {
            objectName: "videoPlayer"
            anchors.fill: parent
        }
    }

    ItemList {
        id: videoList
        objectName: "videoList"
        // Below 1000 px the screen's caption and tips take the bottom left.
        x: skin.width < 1000 ? 172 : Math.max(0, Math.round((skin.width - count * 136) / 2))
        y: skin.height - height - 2
        width: Math.min(skin.width - x, count * 136)
        height: 114
        orientation: ListView.Horizontal
        model: skin.host.videos

        delegate: CandidateVideoRowRenderer {
            required property var modelData

            height: videoList.height
            text: skin.host.copy("candidatesVideoTitle" + index)
            enabled: modelData.enabled
            selected: index === skin.host.selectedIndex
            onClicked: skin.host.chooseVideo(index)
        }
    }
}

import QtQuick
import Bandwise.Framework
import Bandwise.App
import Bandwise.Skins

TabletCandidateLayout {
    id: skin

    tabletCarousel: rules
    playButtonVisible: false
    tipVisible: false

    IosCandidateCarousel {
        id: rules
        selector: skin.host
    }

    CandidateScreen {
        id: place
        layout: skin

        WebViewVideoPlayer {
            objectName: "videoPlayer"
            anchors.fill: parent
            placeholderSource: skin.host.videos[rules.videoListIndex]?.poster ?? ""
        }
    }

    BusySpinner {
        objectName: "busyIndicator"
        anchors.centerIn: place
        visible: rules.busy
        color: Theme.sun
    }
}

import QtQuick
import Bandwise.Framework
import Bandwise.App
import Bandwise.Skins

TabletCandidateLayout {
    id: skin

    tabletCarousel: rules

    AndroidCandidateCarousel {
        id: rules
        selector: skin.host
    }

    CandidateScreen {
        layout: skin

        WebViewVideoPlayer {
            objectName: "videoPlayer"
            anchors.fill: parent
        }
    }
}

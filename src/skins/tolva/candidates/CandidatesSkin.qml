import QtQuick
import Bandwise.Framework
import Bandwise.App
import Bandwise.Skins

Rectangle {
    id: skin

    required property CandidatesView host

    color: Theme.paper
    opacity: enabled ? 1 : Theme.disabledOpacity
    clip: true

    Picture {
        objectName: skin.host.isPlatformTablet ? "tipsTabletGraphic" : "tipsGraphic"
        x: Theme.pageMargin
        y: skin.host.isPlatformTablet ? skin.height - height : 48
        width: 128
        height: 96
        visible: skin.width >= 1000
        path: "tolva/assets/candidates/tips.svg"
    }
    TextLabel {
        objectName: "candidatesCaptionLabel"
        x: Theme.pageMargin
        y: Theme.largeGap
        width: 140
        visible: !skin.host.isPlatformTablet && skin.width >= 1000
        text: skin.host.copy(objectName)
        font: Theme.button
        color: Theme.navy
    }

    VideoSelector {
        objectName: skin.host.isPlatformTablet ? "tabletVideoSelector" : "videoSelector"
        anchors.fill: parent
        styleName: "candidates"
    }
}

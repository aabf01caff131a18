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

    // Where the left margin is too narrow for them, the caption and the tips stand at the bottom left,
    // beside the list of videos, which leaves them that room.
    readonly property bool narrow: width < 1000

    Picture {
        objectName: skin.host.isPlatformTablet ? "tipsTabletGraphic" : "tipsGraphic"
        x: Theme.pageMargin
        y: skin.host.isPlatformTablet || skin.narrow ? skin.height - height - Theme.smallGap : 48
        width: skin.narrow && !skin.host.isPlatformTablet ? 80 : 128
        height: width * 3 / 4
        path: "tolva/assets/candidates/tips.svg"
    }
    TextLabel {
        objectName: "candidatesCaptionLabel"
        x: Theme.pageMargin
        y: skin.narrow ? skin.height - 114 : Theme.largeGap
        width: 140
        visible: !skin.host.isPlatformTablet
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

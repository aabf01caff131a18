import QtQuick
import Bandwise.Platform
import Bandwise.Framework
import Bandwise.Skins

// The tab bar over one card-sized area, which holds the view of the selected tab alone.
Item {
    id: skin

    required property ProgressView host
    readonly property string tab: host.selectedTab

    readonly property ProgressCoverageView coverage: ProgressCoverageView { objectName: "progressCoverageView" }
    readonly property ProgressCompareView compare: ProgressCompareView { objectName: "progressCompareView" }
    readonly property ProgressAnalysisView analysis: ProgressAnalysisView { objectName: "progressAnalysisView" }
    readonly property ProgressScoreView score: ProgressScoreView { objectName: "progressScoreView" }

    ButtonBar {
        objectName: "progressNavBar"
        styleName: "progressNavBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.largeGap
    }

    TextLabel {
        id: anonymousLabel

        objectName: "progressAnonymousLabel"
        x: Theme.pageMargin
        y: 84
        width: skin.width - 2 * x
        visible: skin.host.isAnonymousUser
        text: skin.host.anonymousText
        font: Theme.note
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }

    Slot {
        objectName: "contentGroup"
        x: Theme.pageMargin
        y: 84 + (anonymousLabel.visible ? anonymousLabel.height + Theme.smallGap : 0)
        width: skin.width - 2 * x
        height: skin.height - y - Theme.largeGap
        item: skin.tab === "compare" ? skin.compare
            : skin.tab === "analysis" ? skin.analysis : skin.tab === "score" ? skin.score : skin.coverage
    }
}

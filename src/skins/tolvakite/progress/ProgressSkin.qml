import QtQuick
import Bandwise.Platform
import Bandwise.Framework
import Bandwise.Skins

// The tab bar over one card-sized area, which holds the view of the selected tab alone.
Item {
    id: skin

    required property ProgressView host
    // The state groups: each tab's two states are one of "normalStates" and "anonymousStates", and of the
    // tab's own group.
    readonly property bool anonymousStates: state.endsWith("_anonymous")
    readonly property bool normalStates: !anonymousStates && state !== "disabled" && state !== "normal"
    readonly property bool coverageStates: state.startsWith("coverage")
    readonly property bool compareStates: state.startsWith("compare")
    readonly property bool analysisStates: state.startsWith("analysis")
    readonly property bool scoreStates: state.startsWith("score")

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
        id: contentGroup

        objectName: "contentGroup"
        x: Theme.pageMargin
        y: 84 + (anonymousLabel.visible ? anonymousLabel.height + Theme.smallGap : 0)
        width: skin.width - 2 * x
        height: skin.height - y - Theme.largeGap
    }

    // The screen's state is the selected tab's word, with "_anonymous" for a learner without an account;
    // the content group holds that tab's view alone.
    state: host.currentState
    states: [
        State { name: "disabled" },
        State { name: "normal" },
        State { name: "coverage"; PropertyChanges { contentGroup.item: skin.coverage } },
        State { name: "compare"; PropertyChanges { contentGroup.item: skin.compare } },
        State { name: "analysis"; PropertyChanges { contentGroup.item: skin.analysis } },
        State { name: "score"; PropertyChanges { contentGroup.item: skin.score } },
        State { name: "coverage_anonymous"; extend: "coverage" },
        State { name: "compare_anonymous"; extend: "compare" },
        State { name: "analysis_anonymous"; extend: "analysis" },
        State { name: "score_anonymous"; extend: "score" }
    ]
}

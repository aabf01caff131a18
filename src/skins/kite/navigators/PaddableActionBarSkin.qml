import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The top bar: navigation on the left, actions on the right and the title in the space between. The style
// `buttonSpacing` of its navigator, when set and not 0, replaces the usual gap between them.
Rectangle {
    id: bar

    property SkinnableComponent navigator
    property alias navigationContent: navigation.item
    property alias titleContent: title.item
    property alias actionContent: actions.item
    property real buttonSpacing: Theme.largeGap

    Component.onCompleted: {
        const spacing = Number(navigator?.getStyle("buttonSpacing") ?? 0);
        if (spacing)
            buttonSpacing = spacing;
    }

    height: Theme.barHeight
    color: Theme.card
    Ground.opaque: true

    Slot {
        id: title
        objectName: "titleGroup"

        x: navigation.x + navigation.width + (navigation.width > 0 ? bar.buttonSpacing : 0)
        width: actions.x - x - bar.buttonSpacing
        height: bar.height
    }
    Slot {
        id: navigation
        objectName: "navigationGroup"

        x: Theme.pageMargin
        anchors.verticalCenter: parent.verticalCenter
    }
    Slot {
        id: actions
        objectName: "actionGroup"

        x: bar.width - width - Theme.pageMargin
        anchors.verticalCenter: parent.verticalCenter
    }
    Rectangle {
        y: bar.height - height
        width: bar.width
        height: 1
        color: Theme.hairline
    }
}

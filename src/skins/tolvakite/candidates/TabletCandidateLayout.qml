pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.App
import Bandwise.Skins

// Adds the tablets' list of videos, a panel that slides in from the right.
CandidateLayout {
    id: skin

    required property TabletCandidateCarousel tabletCarousel

    carousel: tabletCarousel
    stepButtonsVisible: !tabletCarousel.isExpandListOpen

    VideoListExpandButtonSkin {
        objectName: "videoListExpandButton"
        x: skin.width - width
        y: Theme.pageMargin
        visible: !skin.tabletCarousel.isExpandListOpen
        text: skin.host.copy("videoListCaptionLabel")
        onClicked: skin.tabletCarousel.expandList()
    }

    Rectangle {
        id: panel

        readonly property bool open: skin.tabletCarousel.isExpandListOpen
        property real reach: 0

        onOpenChanged: {
            (open ? collapse : expand).stop();
            (open ? expand : collapse).restart();
        }

        objectName: "videoListGroup"
        x: skin.width - reach
        z: 1
        width: 340
        // It ends above the row of channel buttons, which stay within reach while it is open.
        height: Math.min(skin.height, skin.toolsTop - Theme.smallGap)
        visible: reach > 0
        color: Theme.card
        border.color: Theme.hairline

        NumberAnimation {
            id: expand
            objectName: "videoListGroupExpand"
            target: panel
            property: "reach"
            to: panel.width
            duration: 250
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            id: collapse
            objectName: "videoListGroupCollapse"
            target: panel
            property: "reach"
            to: 0
            duration: 250
            easing.type: Easing.OutQuad
        }

        InputShield {
            anchors.fill: parent
        }
        TextLabel {
            objectName: "videoListCaptionLabel"
            x: Theme.largeGap
            height: Theme.barHeight
            text: skin.host.copy(objectName)
            font: Theme.heading
            verticalAlignment: Text.AlignVCenter
        }
        ItemList {
            id: videoList
            objectName: "videoList"
            anchors.fill: parent
            anchors.margins: 1
            anchors.topMargin: Theme.barHeight
            // The panel stands at the screen's edge: its scroll bar, whose arrows are wider than its track,
            // keeps clear of it.
            anchors.rightMargin: Theme.smallGap
            model: skin.host.videos.length

            delegate: Item {
                id: row

                required property int index

                width: videoList.width
                height: renderer.height

                VideoListItemRenderer {
                    id: renderer
                    width: row.width
                    index: row.index
                    selected: row.index === skin.host.selectedIndex
                    onClicked: skin.host.chooseVideo(row.index)
                }
            }
        }
    }
}

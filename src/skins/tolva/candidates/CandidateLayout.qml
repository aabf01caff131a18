pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Framework
import Bandwise.App
import Bandwise.Skins

// What the three candidate skins share: the titles, the strip of opening screens, the step buttons and the
// channels. Its children lie above all that; the player belongs at `screen`.
Item {
    id: skin

    required property VideoSelector host
    required property CandidateCarousel carousel
    // What a list along the bottom takes of the height.
    property real listRoom: 0
    property bool stepButtonsVisible: true
    property bool playButtonVisible: !carousel.playerVisible && !carousel.sliding
    property bool channelsVisible: true
    property bool tipVisible: true
    readonly property bool showsTip: tipVisible && channelsVisible && channelList.visible
    readonly property bool chinese: host.copyLanguage === "ZH"

    // Every opening screen is 640 wide, whatever the width of the window.
    readonly property real screenWidth: 640
    readonly property real screenHeight: Math.round(screenWidth * 9 / 16)
    readonly property rect screen: Qt.rect(Math.round((width - screenWidth) / 2),
                                           Math.round((height - listRoom - screenHeight) / 2) - 6,
                                           screenWidth, screenHeight)
    // Where the row of the script and channel buttons begins, below the screen.
    readonly property real toolsTop: screen.y + screen.height + Theme.pageMargin
    readonly property string title: host.copy("candidatesVideoTitle" + carousel.labelIndex)
    // The index in view, which passes through the fractions during a slide.
    property real position: carousel.videoListIndex

    Behavior on position {
        enabled: skin.carousel.sliding

        NumberAnimation {
            duration: skin.carousel.slideDuration
            easing.type: Easing.InOutQuad
        }
    }

    TextLabel {
        objectName: "candidatesVideoTitleFixedLabel"
        x: skin.screen.x
        y: titleLabel.y - height - 2
        text: skin.host.copy(objectName)
        font: Theme.label
        color: Theme.muted
    }
    NumberBadge {
        objectName: "numberRed"
        x: skin.screen.x
        anchors.verticalCenter: titleLabel.verticalCenter
        index: skin.carousel.labelIndex
        color: Theme.wrong
    }
    TextLabel {
        id: titleLabel
        objectName: "candidatesVideoTitleLabel"
        x: skin.screen.x + 36
        y: skin.screen.y - height - 18
        text: skin.title
        font: Theme.heading
    }

    Card {
        objectName: "videoframe"
        x: skin.screen.x - Theme.smallGap
        y: skin.screen.y - Theme.smallGap
        width: skin.screen.width + 2 * Theme.smallGap
        height: skin.screen.height + 2 * Theme.smallGap
        radius: Theme.fieldRadius
    }

    // The neighbours of the screen in view begin exactly at the edges of the skin.
    Row {
        objectName: "openingScreenGroup"
        x: skin.screen.x - skin.position * (skin.screenWidth + spacing)
        y: skin.screen.y
        spacing: skin.screen.x
        visible: skin.carousel.carouselVisible

        Repeater {
            model: 7

            OpeningScreen {
                required property int index

                objectName: "openingScreen" + (index + 1)
                width: skin.screenWidth
                height: skin.screenHeight
                videoIndex: index
                opacity: Math.max(0, 1 - Math.abs(skin.position - index))
            }
        }
    }

    VideoPlayButtonSkin {
        objectName: "videoPlayButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: skin.screen.y + skin.screen.height - height - Theme.padding
        visible: skin.playButtonVisible
        enabled: skin.host.videos.length > 0
        text: skin.host.copy("candidatesVideoPlayLabel", { videoTitle: skin.title })
        onClicked: skin.carousel.playVideoInView()
    }

    PreviousVideoButtonSkin {
        objectName: "previousVideoButton"
        x: skin.screen.x - width - Theme.padding
        y: skin.screen.y + Math.round((skin.screen.height - height) / 2)
        visible: skin.stepButtonsVisible
        enabled: skin.carousel.previousEnabled
        text: skin.host.copy("candidatesPrevious")
        onClicked: skin.carousel.step(-1)
    }
    NextVideoButtonSkin {
        objectName: "nextVideoButton"
        x: skin.screen.x + skin.screen.width + Theme.padding
        y: skin.screen.y + Math.round((skin.screen.height - height) / 2)
        visible: skin.stepButtonsVisible
        enabled: skin.carousel.nextEnabled
        text: skin.host.copy("candidatesNext")
        onClicked: skin.carousel.step(1)
    }

    TextLabel {
        objectName: "candidatesVideoDescriptionLabel"
        x: skin.screen.x
        y: tools.y
        width: tools.x - x - Theme.largeGap
        height: Theme.touchSize
        text: skin.host.copy("candidatesVideoDescription" + skin.carousel.labelIndex)
        color: Theme.muted
        verticalAlignment: Text.AlignVCenter
    }
    Row {
        id: tools
        x: skin.screen.x + skin.screen.width - width
        y: skin.toolsTop
        spacing: Theme.largeGap
        opacity: skin.channelsVisible ? 1 : 0
        enabled: skin.channelsVisible

        ScriptButtonSkin {
            selector: skin.host
        }
        ChannelList {
            id: channelList
            selector: skin.host
            forCandidates: true
        }
    }
    VideoTip {
        objectName: "channelMessage"
        x: tools.x + tools.width + Theme.gap
        anchors.verticalCenter: tools.verticalCenter
        visible: skin.showsTip && !skin.chinese && x + width <= skin.width
        text: skin.host.copy("videoTip")
    }
    // Chinese is set in a callout of its own.
    VideoChineseTip {
        objectName: "channelMessage"
        x: tools.x + tools.width + Theme.gap
        anchors.verticalCenter: tools.verticalCenter
        visible: skin.showsTip && skin.chinese && x + width <= skin.width
        text: skin.host.copy("videoTip")
    }
}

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
    property real position: 0

    NumberAnimation {
        id: leftSlide
        objectName: "openingScreenLeftSlide"
        target: skin
        property: "position"
        duration: skin.carousel.slideDuration
        easing.type: Easing.InOutQuad
    }
    NumberAnimation {
        id: rightSlide
        objectName: "openingScreenRightSlide"
        target: skin
        property: "position"
        duration: skin.carousel.slideDuration
        easing.type: Easing.InOutQuad
    }
    // Each is pointed at one opening screen before it runs.
    NumberAnimation {
        id: fadeIn
        objectName: "openingScreenFadeIn"
        property: "opacity"
        from: 0
        to: 1
        duration: skin.carousel.slideDuration
    }
    NumberAnimation {
        id: fadeOut
        objectName: "openingScreenFadeOut"
        property: "opacity"
        from: 1
        to: 0
        duration: skin.carousel.slideDuration
    }

    Connections {
        target: skin.carousel

        function onSlideStarted(offset: int) {
            const slide = offset > 0 ? leftSlide : rightSlide;
            slide.from = skin.position;
            slide.to = skin.carousel.videoListIndex;
            slide.restart();
            skin.fade(fadeIn, skin.carousel.videoListIndex);
            skin.fade(fadeOut, skin.carousel.videoListIndex - offset);
        }
        // A video chosen from the list puts its screen in view at once.
        function onChanged() {
            if (skin.carousel.sliding)
                return;
            leftSlide.stop();
            rightSlide.stop();
            skin.position = skin.carousel.videoListIndex;
            const shown = screens.itemAt(skin.carousel.videoListIndex);
            if (shown)
                shown.opacity = 1;
        }
    }

    // A screen of an index without one animates nothing.
    function fade(animation: NumberAnimation, index: int) {
        animation.stop();
        animation.target = screens.itemAt(index);
        if (animation.target)
            animation.start();
    }

    TextLabel {
        objectName: "candidatesVideoTitleFixedLabel"
        x: skin.screen.x
        y: titleLabel.y - height - 2
        text: skin.host.copy(objectName)
        font: Theme.label
        color: Theme.muted
    }
    // The red badges of the seven videos, of which the one of the title shows: the first at the start.
    Repeater {
        id: redBadges

        model: ["number1Red", "number2red", "number3red", "number4red", "number5red", "number6red", "number7red"]

        NumberBadge {
            required property string modelData

            objectName: modelData
            x: skin.screen.x
            y: titleLabel.y + Math.round((titleLabel.height - height) / 2)
            visible: index === skin.carousel.labelIndex
            index: redBadges.model.indexOf(modelData)
            color: Theme.wrong
        }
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
            id: screens

            model: ["openingScreen1", "openingScreen2", "openingScreen3", "openingScreen4", "openingScreen5",
                    "openingScreen6", "openingScreen7"]

            OpeningScreen {
                required property int index
                required property string modelData

                objectName: modelData
                width: skin.screenWidth
                height: skin.screenHeight
                videoIndex: index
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
    Item {
        objectName: "channelMessage"
        x: tools.x + tools.width + Theme.gap
        y: tools.y
        width: skin.chinese ? chineseTip.width : tip.width
        height: tools.height
        visible: skin.showsTip && x + width <= skin.width

        VideoTip {
            id: tip
            objectName: "videotip"
            anchors.verticalCenter: parent.verticalCenter
            visible: !skin.chinese
            text: skin.host.copy("videoTip")
        }
        // Chinese is set in a callout of its own.
        VideoChineseTip {
            id: chineseTip
            objectName: "videotipchinese"
            anchors.verticalCenter: parent.verticalCenter
            visible: skin.chinese
            text: skin.host.copy("videoTip")
        }
    }
}

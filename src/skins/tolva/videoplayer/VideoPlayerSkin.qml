import QtQuick
import Bandwise.Framework
import Bandwise.Skins

Rectangle {
    id: skin

    required property MvxVideoPlayer host
    readonly property bool fullScreenStates: host.belongsTo(host.skinState, "fullScreenStates")
    readonly property bool watched: pointer.hovered || finger.active
    // The tint of the skin's own lines, which leaves out the five controls and the video.
    property color chromeColor: skin.host.styles["chromeColor"] ?? Theme.outline
    readonly property var exclusions: ["videoDisplay", "playPauseButton", "scrubBar", "volumeBar",
                                       "fullScreenButton"]

    objectName: "backdrop"
    color: fullScreenStates ? "black" : Theme.ink
    opacity: host.belongsTo(host.skinState, "disabledStates") ? Theme.disabledOpacity : 1
    states: State {
        when: skin.fullScreenStates
        PropertyChanges {
            skin.chromeColor: "#CCCCCC"
            controls.border.color: Qt.rgba(0x22 / 255, 0x22 / 255, 0x22 / 255, 0.66)
        }
    }
    onWatchedChanged: {
        if (watched) {
            hideControlsTimer.stop();
            fade.to(1, 300);
        } else {
            hideControlsTimer.restart();
        }
    }

    HoverHandler {
        id: pointer
        acceptedDevices: PointerDevice.Mouse
    }

    // Beneath the whole player, and flat as the look asks. The player's style `dropShadowVisible` can take
    // it away.
    Rectangle {
        objectName: "dropShadow"
        x: 4
        y: 4
        z: -1
        width: skin.width
        height: skin.height
        visible: !skin.fullScreenStates && (skin.host.styles["dropShadowVisible"] ?? true)
        color: Theme.underlay
    }

    Timer {
        id: hideControlsTimer
        interval: 1500
        onTriggered: fade.to(0, 600)
    }

    QtObject {
        id: fade

        readonly property NumberAnimation animation: NumberAnimation {
            target: controls
            property: "opacity"
            easing.type: Easing.OutQuad
        }

        function to(opacity: real, duration: int) {
            animation.stop();
            animation.to = opacity;
            animation.duration = duration;
            animation.start();
        }
    }

    Item {
        objectName: "videoDisplay"
        anchors.fill: parent
    }

    // The bar only fades: its controls go on working. Its outline shows only in full screen.
    Rectangle {
        id: controls
        objectName: "controls"
        x: Math.round((skin.width - width) / 2)
        y: skin.height - height - (skin.fullScreenStates ? 150 : 0)
        width: skin.fullScreenStates ? Math.min(755, skin.width) : skin.width
        height: Theme.touchSize
        radius: skin.fullScreenStates ? Theme.buttonRadius : 0
        color: Qt.alpha(Theme.navy, 0.88)
        border.color: "transparent"

        // In full screen a ring of the tint around the bar.
        Rectangle {
            objectName: "frame"
            x: skin.fullScreenStates ? -1 : 0
            y: x
            width: controls.width - 2 * x
            height: controls.height - 2 * y
            radius: controls.radius
            visible: skin.fullScreenStates
            color: "transparent"
            border.color: skin.chromeColor
        }

        Item {
            objectName: "playerControls"
            anchors.fill: parent

            // A control with the keyboard's focus lies over its neighbours, so that its focus ring shows whole.
            PlayPauseButtonSkin {
                id: playPauseButton
                objectName: "playPauseButton"
                z: activeFocus ? 1 : 0
                player: skin.host
            }
            Item {
                objectName: "scrubBarGroup"
                x: skin.fullScreenStates ? 39 : 40
                width: parent.width - x - 80
                height: controls.height

                VideoScrubBarSkin {
                    id: scrubBar

                    objectName: "scrubBar"
                    anchors.fill: parent
                    to: skin.host.duration
                    played: skin.host.position
                    loadedFraction: skin.host.loadedFraction
                    dataTipText: skin.host.clockText(scrubBar.value)
                    Accessible.name: skin.host.copy("videoPosition")
                    onSought: position => skin.host.seek(position)
                }
            }
            FullScreenButtonSkin {
                id: fullScreenButton
                objectName: "fullScreenButton"
                x: parent.width - 37 - width
                z: activeFocus ? 1 : 0
                player: skin.host
            }
            VolumeBarSkin {
                id: volumeBar
                objectName: "volumeBar"
                x: controls.width - width
                z: focused ? 1 : 0
                player: skin.host
            }
        }
    }

    Rectangle {
        objectName: "border"
        anchors.fill: parent
        visible: !skin.fullScreenStates
        color: "transparent"
        border.color: skin.chromeColor
    }

    Column {
        objectName: "loadingOverlay"
        anchors.centerIn: parent
        spacing: Theme.smallGap
        visible: skin.host.belongsTo(skin.host.skinState, "bufferingStates")

        BusySpinner {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.sun
        }
        VideoNotice {
            text: skin.host.copy("videoLoading")
        }
    }

    PrimaryButton {
        objectName: "loadingLabel"
        anchors.centerIn: parent
        visible: skin.host.skinState === "ready"
        text: skin.host.copy("videoPlay")
        iconName: "play_arrow"
        onClicked: skin.host.play()
    }

    Rectangle {
        objectName: "errorOverlay"
        anchors.fill: parent
        visible: skin.host.belongsTo(skin.host.skinState, "playbackErrorStates")
        color: Theme.ink

        MouseArea {
            anchors.fill: parent
        }
        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            VideoNotice {
                text: skin.host.copy("videoError")
            }
            SecondaryButton {
                objectName: "retryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: skin.host.copy("videoRetry")
                iconName: "refresh"
                onClicked: skin.host.play()
            }
        }
    }

    // On top, so that it also sees the touches that the controls take.
    Item {
        anchors.fill: parent

        PointHandler {
            id: finger
            acceptedDevices: PointerDevice.TouchScreen
        }
    }
}

import QtQuick
import Bandwise.Framework
import Bandwise.Skins

Rectangle {
    id: skin

    required property MvxVideoPlayer host
    readonly property bool waiting: host.playback === MvxVideoPlayer.Uninitialized
                                    || host.playback === MvxVideoPlayer.Loading
                                    || host.playback === MvxVideoPlayer.Buffering
    readonly property bool watched: pointer.hovered || finger.active

    color: host.fullScreen ? "black" : Theme.ink
    opacity: enabled ? 1 : Theme.disabledOpacity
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
        visible: !skin.host.fullScreen && (skin.host.styles["dropShadowVisible"] ?? true)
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

    // The bar only fades: its controls go on working.
    Rectangle {
        id: controls
        objectName: "controls"
        x: Math.round((skin.width - width) / 2)
        y: skin.height - height - (skin.host.fullScreen ? 150 : 0)
        width: skin.host.fullScreen ? Math.min(755, skin.width) : skin.width
        height: Theme.touchSize
        radius: skin.host.fullScreen ? Theme.buttonRadius : 0
        color: Qt.alpha(Theme.navy, 0.88)

        // A control with the keyboard's focus lies over its neighbours, so that its focus ring shows whole.
        PlayPauseButtonSkin {
            id: playPauseButton
            objectName: "playPauseButton"
            z: activeFocus ? 1 : 0
            player: skin.host
        }
        VideoScrubBarSkin {
            id: scrubBar

            objectName: "scrubBar"
            x: playPauseButton.width + 4
            width: fullScreenButton.x - x - 4
            to: skin.host.duration
            played: skin.host.position
            loadedFraction: skin.host.loadedFraction
            dataTipText: skin.host.clockText(scrubBar.value)
            Accessible.name: skin.host.copy("videoPosition")
            onSought: position => skin.host.seek(position)
        }
        FullScreenButtonSkin {
            id: fullScreenButton
            objectName: "fullScreenButton"
            x: volumeBar.x - width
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

    Rectangle {
        objectName: "border"
        anchors.fill: parent
        visible: !skin.host.fullScreen
        color: "transparent"
        border.color: Theme.outline
    }

    Column {
        objectName: "loadingOverlay"
        anchors.centerIn: parent
        spacing: Theme.smallGap
        visible: skin.waiting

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
        visible: skin.host.playback === MvxVideoPlayer.Ready && !skin.host.fullScreen
        text: skin.host.copy("videoPlay")
        iconName: "play_arrow"
        onClicked: skin.host.play()
    }

    Rectangle {
        objectName: "errorOverlay"
        anchors.fill: parent
        visible: skin.host.playback === MvxVideoPlayer.PlaybackError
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

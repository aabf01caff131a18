import QtQuick
import QtQuick.Templates as T
import Bandwise.Framework
import Bandwise.Skins

Item {
    id: skin

    required property AudioPlayer host

    readonly property bool compact: host.controls === "compact"
    readonly property bool full: host.controls === "full"
    readonly property bool playing: host.soundStatus === AudioPlayer.Playing
    readonly property color accent: host.styles["color"] ?? Theme.navy

    implicitWidth: full ? 340 : compact ? Theme.touchSize : 0
    implicitHeight: full || compact ? Theme.touchSize : 0

    IconButton {
        objectName: "compactComponent"
        visible: skin.compact
        text: skin.host.copy(skin.playing ? "audioStop" : "audioPlay")
        iconName: skin.playing ? "stop" : skin.host.soundStatus === AudioPlayer.Played ? "replay" : "volume_up"
        iconSize: 20
        shapeSize: 36
        fill: skin.accent
        iconColor: Theme.card
        onClicked: skin.host.toggle()
    }

    IconButton {
        objectName: skin.playing ? "pauseComponent" : "playComponent"
        visible: skin.full
        text: skin.host.copy(skin.playing ? "audioPause" : "audioPlay")
        iconName: skin.playing ? "pause" : "play_arrow"
        fill: skin.accent
        iconColor: Theme.card
        onClicked: skin.playing ? skin.host.pause() : skin.host.play()
    }

    T.Slider {
        id: bar

        objectName: "scrubBar"
        x: Theme.touchSize + Theme.gap
        width: time.x - x - Theme.gap
        height: Theme.touchSize
        visible: skin.full
        enabled: to > 0
        to: skin.host.length
        focusPolicy: Qt.TabFocus
        Accessible.name: skin.host.copy("audioPosition")
        onPressedChanged: if (!pressed) skin.host.seek(value)

        Binding on value {
            when: !bar.pressed
            value: skin.host.position
            restoreMode: Binding.RestoreNone
        }

        background: Rectangle {
            y: (bar.height - height) / 2
            height: 6
            radius: 3
            color: Qt.alpha(skin.accent, 0.2)

            Rectangle {
                width: bar.handle.x + bar.handle.width / 2
                height: parent.height
                radius: parent.radius
                color: skin.accent
            }
        }
        handle: Rectangle {
            x: bar.visualPosition * (bar.width - width)
            y: (bar.height - height) / 2
            width: 18
            height: 18
            radius: 9
            color: skin.accent

            FocusRing {
                visible: bar.visualFocus
            }
        }
    }

    TextLabel {
        id: time

        x: skin.width - width
        width: 76
        height: Theme.touchSize
        visible: skin.full
        text: skin.host.timeText(bar.value, bar.to)
        font: Theme.label
        color: Theme.muted
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
    }
}

import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

// Times are in seconds. The video is moved when the thumb is let go.
T.Slider {
    id: bar

    property real played
    property real loadedFraction
    property string dataTipText

    signal sought(real position)

    implicitWidth: 60
    implicitHeight: Theme.touchSize
    enabled: to > 0
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.TabFocus
    onPressedChanged: if (!pressed) sought(value)

    Binding on value {
        when: !bar.pressed
        value: bar.played
        restoreMode: Binding.RestoreNone
        delayed: true
    }

    background: Rectangle {
        objectName: "track"
        y: (bar.height - height) / 2
        height: 6
        radius: 3
        color: Qt.alpha(Theme.card, 0.25)

        Rectangle {
            objectName: "loadedRangeArea"
            width: parent.width * bar.loadedFraction
            height: parent.height
            radius: parent.radius
            color: Qt.alpha(Theme.card, 0.25)
        }
        Rectangle {
            objectName: "playedArea"
            width: bar.handle.x + bar.handle.width / 2
            height: parent.height
            radius: parent.radius
            color: Theme.sun
        }
    }
    handle: VideoSliderThumb {
        x: bar.visualPosition * (bar.width - width)
        y: (bar.height - height) / 2
        focused: bar.visualFocus

        VideoScrubBarDataTip {
            objectName: "dataTip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -34
            visible: bar.pressed
            text: bar.dataTipText
        }
    }
}

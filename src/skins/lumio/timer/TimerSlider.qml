pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The boundaries between a timer's sections, as thumbs that move by whole minutes.
Item {
    id: slider

    required property TimerComponent timer
    readonly property real pixelsPerSecond: width / Math.max(1, timer.totalTime)
    readonly property var middle: timer.sections[1] ?? { start: 0, end: 0 }

    HSliderTrackSkin {
        anchors.fill: parent
        timer: slider.timer
    }
    HSliderTrackHighlightSkin {
        x: slider.middle.start * slider.pixelsPerSecond
        width: (slider.middle.end - slider.middle.start) * slider.pixelsPerSecond
        height: slider.height
        timer: slider.timer
    }

    Repeater {
        model: slider.timer.isTimeFixed ? 0 : Math.max(0, slider.timer.sections.length - 1)

        HSliderThumbSkin {
            id: thumb

            required property int index
            readonly property int seconds: slider.timer.sections[index]?.end ?? 0

            objectName: "thumb" + index
            x: seconds * slider.pixelsPerSecond - width / 2
            y: (slider.height - height) / 2
            activeFocusOnTab: true
            Accessible.role: Accessible.Slider
            Accessible.name: dataTip.text
            Keys.onLeftPressed: slider.timer.moveBoundary(index, seconds - 60)
            Keys.onRightPressed: slider.timer.moveBoundary(index, seconds + 60)

            MouseArea {
                id: grip

                anchors.fill: parent
                preventStealing: true
                onPositionChanged: slider.timer.moveBoundary(
                    thumb.index, 60 * Math.round((thumb.x + mouseX) / slider.pixelsPerSecond / 60))
            }
            TipBubble {
                id: dataTip

                objectName: "dataTip"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -height
                visible: grip.pressed || thumb.activeFocus
                text: slider.timer.sections ? slider.timer.dataTip(thumb.index) : ""
            }
        }
    }
}

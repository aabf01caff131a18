import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

T.Slider {
    id: bar

    // Shown above the thumb while it is dragged.
    property string tipText

    implicitWidth: 60
    implicitHeight: Theme.touchSize
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Item {
        ScrubBarTrackSkin {
            objectName: "track"
            width: bar.width
        }
        // The whole recording is in memory, so all of it is loaded as soon as there is any.
        ScrubBarTrackSkin {
            objectName: "loadedRangeArea"
            width: bar.to > 0 ? bar.width : 0
            color: Qt.alpha(Theme.speakingColor, 0.35)
        }
        ScrubBarTrackSkin {
            objectName: "playedArea"
            width: bar.visualPosition * bar.width
            color: Theme.speakingColorDark
        }
    }
    handle: ScrubBarThumbSkin {
        x: bar.visualPosition * (bar.width - width)
        y: (bar.height - height) / 2

        ScrubBarDataTip {
            visible: bar.pressed
            text: bar.tipText
        }
    }
}

import QtQuick
import Bandwise.Framework

// The lamp on top, and below it the bar, which fills from the bottom.
Item {
    id: skin

    required property LevelMeter host
    property color trackColor: "#000000"
    property color lampTrackColor: trackColor
    property color lowColor: "#39B54A"
    property real radius: 0

    Rectangle {
        width: skin.width
        height: 9
        color: skin.lampTrackColor

        Rectangle {
            objectName: "clipIndicator"
            anchors.fill: parent
            color: "#FF0000"
            opacity: skin.host.lampOpacity
        }
    }
    Rectangle {
        id: track

        y: 10
        width: skin.width
        height: skin.height - y
        radius: skin.radius
        color: skin.trackColor

        Item {
            objectName: "gradientMask"
            y: track.height - height
            width: track.width
            height: Math.round(track.height * skin.host.fill)
            clip: true

            Rectangle {
                anchors.bottom: parent.bottom
                width: track.width
                height: track.height
                radius: skin.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: "#FFFF00" }
                    GradientStop { position: 0.6; color: skin.lowColor }
                }
            }
        }
    }
}

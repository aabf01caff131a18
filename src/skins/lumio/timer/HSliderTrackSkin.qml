import QtQuick
import Bandwise.Framework

Item {
    id: track

    required property TimerComponent timer

    Rectangle {
        objectName: "trackRect"
        y: track.timer.isPlatformTablet ? 0 : (track.height - height) / 2 - 2
        width: track.width
        height: track.height - 4
        radius: 4
        color: track.timer.trackColor
    }
}

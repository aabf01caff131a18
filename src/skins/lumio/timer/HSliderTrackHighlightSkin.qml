import QtQuick
import Bandwise.Framework

Item {
    id: highlight

    required property TimerComponent timer

    Rectangle {
        objectName: "trackHighlightRect"
        y: highlight.timer.isPlatformTablet ? -1 : (highlight.height - height) / 2 - 3
        width: highlight.width
        height: highlight.height - 2
        color: highlight.timer.trackHighLightColor
    }
}

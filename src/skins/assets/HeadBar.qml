import QtQuick
import QtQuick.Shapes
import Bandwise.Skins

// A wide head bar of the zone screens: a navy band with a rising sun within its rings at the right, drawn in a
// box of 429.6 by 74.6665 and scaled to the size it is given.
Item {
    id: bar

    objectName: "HeadBar"
    implicitWidth: 429.6
    implicitHeight: 74.6665

    Shape {
        width: 429.6
        height: 74.6665
        anchors.centerIn: parent
        scale: Math.min(bar.width / 429.6, bar.height / 74.6665)
        clip: true

        ShapePath {
            fillColor: Theme.navy
            strokeColor: "transparent"
            PathSvg { path: "M16 0H413.6A16 16 0 0 1 429.6 16V74.6665H0V16A16 16 0 0 1 16 0Z" }
        }
        ShapePath {
            fillColor: Theme.raised
            strokeColor: "transparent"
            PathSvg { path: "M286 74.6665A64 64 0 0 1 414 74.6665Z" }
        }
        ShapePath {
            fillColor: Qt.lighter(Theme.raised, 1.25)
            strokeColor: "transparent"
            PathSvg { path: "M310 74.6665A40 40 0 0 1 390 74.6665Z" }
        }
        ShapePath {
            fillColor: Theme.sun
            strokeColor: "transparent"
            PathSvg { path: "M328 74.6665A22 22 0 0 1 372 74.6665Z" }
        }
    }
}

import QtQuick
import QtQuick.Shapes

// An arrow that points back, drawn in a box of 24 by 24 and scaled to the size it is given.
Item {
    id: graphic

    property color color: "#16304F"

    implicitWidth: 24
    implicitHeight: 24

    Shape {
        width: 24
        height: 24
        scale: Math.min(graphic.width, graphic.height) / 24
        anchors.centerIn: parent

        ShapePath {
            fillColor: graphic.color
            strokeColor: "transparent"

            PathSvg { path: "M20 11H7.83l5.59-5.59L12 4l-8 8 8 8 1.41-1.41L7.83 13H20v-2z" }
        }
    }
}

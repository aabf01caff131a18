import QtQuick
import QtQuick.Shapes

// The tick of the answer that goes on, drawn in a box of 20 by 20 and scaled to the size it is given.
Item {
    id: graphic

    property color color: "#1F3300"

    implicitWidth: 20
    implicitHeight: 20

    Shape {
        width: 20
        height: 20
        anchors.centerIn: parent
        scale: Math.min(graphic.width, graphic.height) / 20

        ShapePath {
            fillColor: "transparent"
            strokeColor: graphic.color
            strokeWidth: 2.6
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            startX: 4
            startY: 10.5
            PathLine { x: 8.2; y: 14.6 }
            PathLine { x: 16; y: 5.8 }
        }
    }
}

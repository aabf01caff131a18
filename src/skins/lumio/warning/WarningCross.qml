import QtQuick
import QtQuick.Shapes

// The cross of the answer that stops, drawn in a box of 20 by 20 and scaled to the size it is given.
Item {
    id: graphic

    property color color: "#401011"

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

            startX: 5
            startY: 5
            PathLine { x: 15; y: 15 }
            PathMove { x: 15; y: 5 }
            PathLine { x: 5; y: 15 }
        }
    }
}

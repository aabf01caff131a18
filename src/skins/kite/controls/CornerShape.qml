import QtQuick
import QtQuick.Shapes

// A rectangle whose top corners and bottom corners each take a radius of their own, filled, outlined or
// both. The outline lies inside the bounds.
Shape {
    id: shape

    property real topRadius
    property real bottomRadius
    property color color: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 1

    readonly property real edge: borderColor.a > 0 ? borderWidth / 2 : 0
    readonly property real topCorner: Math.max(0, Math.min(topRadius, width / 2, height / 2) - edge)
    readonly property real bottomCorner: Math.max(0, Math.min(bottomRadius, width / 2, height / 2) - edge)

    ShapePath {
        fillColor: shape.color
        strokeColor: shape.borderColor
        strokeWidth: shape.borderColor.a > 0 ? shape.borderWidth : -1

        startX: shape.edge + shape.topCorner
        startY: shape.edge
        PathLine { x: shape.width - shape.edge - shape.topCorner; y: shape.edge }
        PathArc { x: shape.width - shape.edge; y: shape.edge + shape.topCorner; radiusX: shape.topCorner; radiusY: shape.topCorner }
        PathLine { x: shape.width - shape.edge; y: shape.height - shape.edge - shape.bottomCorner }
        PathArc {
            x: shape.width - shape.edge - shape.bottomCorner
            y: shape.height - shape.edge
            radiusX: shape.bottomCorner
            radiusY: shape.bottomCorner
        }
        PathLine { x: shape.edge + shape.bottomCorner; y: shape.height - shape.edge }
        PathArc { x: shape.edge; y: shape.height - shape.edge - shape.bottomCorner; radiusX: shape.bottomCorner; radiusY: shape.bottomCorner }
        PathLine { x: shape.edge; y: shape.edge + shape.topCorner }
        PathArc { x: shape.edge + shape.topCorner; y: shape.edge; radiusX: shape.topCorner; radiusY: shape.topCorner }
    }
}

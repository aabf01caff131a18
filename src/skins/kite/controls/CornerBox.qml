import QtQuick

// An opaque box whose top and bottom corners have different radii.
Item {
    id: box

    property color color
    property real topRadius
    property real bottomRadius

    Rectangle {
        anchors.fill: parent
        color: box.color
        radius: Math.max(box.topRadius, box.bottomRadius)
    }
    Rectangle {
        y: box.topRadius > box.bottomRadius ? box.height - height : 0
        width: box.width
        height: Math.ceil(box.height / 2)
        color: box.color
        radius: Math.min(box.topRadius, box.bottomRadius)
    }
}

import QtQuick
import QtQuick.Shapes
import Bandwise.Skins

// A month chooser's arrow to the month before or after, drawn alike up, under the pointer, pressed and
// disabled; the chooser fades it when there is no such month.
BaseButton {
    id: button

    // Points left when true.
    property bool previous
    readonly property color arrowFill: Theme.navy

    implicitHeight: Theme.touchSize
    radius: Theme.fieldRadius
    opacity: enabled ? 1 : 0.35
    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [State { name: "up" }, State { name: "over" }, State { name: "down" }, State { name: "disabled" }]
    // Drawn narrower than a finger, touched at full size.
    containmentMask: Item {
        x: (button.width - width) / 2
        width: Math.max(button.width, Theme.touchSize)
        height: button.height
    }

    background: Item {}
    contentItem: Item {
        Shape {
            objectName: "arrow"
            anchors.centerIn: parent
            width: 8
            height: 14
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.samples: 4

            ShapePath {
                fillColor: button.arrowFill
                strokeColor: "transparent"

                PathSvg {
                    path: button.previous ? "M8 0L8 2.2L2.9 7L8 11.8L8 14L0.6 7Z" : "M0 0L0 2.2L5.1 7L0 11.8L0 14L7.4 7Z"
                }
            }
        }
    }
}

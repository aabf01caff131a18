import QtQuick
import QtQuick.Shapes
import Bandwise.Skins

// The partner's logo alone: its mark and its name, drawn in a box of 457 by 131 and scaled to the size it is
// given.
Item {
    id: logo

    implicitWidth: 457
    implicitHeight: 131

    Item {
        width: 457
        height: 131
        anchors.centerIn: parent
        scale: Math.min(logo.width / 457, logo.height / 131)

        // The mark of the partner's other logos, at this box's scale.
        Shape {
            x: 0
            y: 13.5
            width: 104
            height: 104

            ShapePath {
                fillColor: Theme.muted
                strokeColor: "transparent"
                fillRule: ShapePath.OddEvenFill
                scale: Qt.size(6.5, 6.5)

                PathSvg { path: "M8 0a8 8 0 0 1 8 8v8H8A8 8 0 0 1 8 0zm0 4.8a3.2 3.2 0 1 0 0 6.4 3.2 3.2 0 0 0 0-6.4z" }
            }
        }
        Text {
            x: 136
            width: 321
            height: 131
            text: "Quorvane"
            textFormat: Text.PlainText
            color: Theme.muted
            font: Theme.typeStyle(84, Font.Medium)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 40
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}

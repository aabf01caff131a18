pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// Turns only while it can be seen, so that a settled screen draws no frames, and from the frame after the one
// that first shows it: each step of a turn that began before would make the start wait on the drawing of that
// frame, which makes the graphics ready for the screen around it.
Item {
    id: spinner

    property color color: Theme.navy

    implicitWidth: 48
    implicitHeight: 48
    Accessible.role: Accessible.Indicator

    Repeater {
        model: 8

        Rectangle {
            required property int index

            x: (spinner.width - width) / 2 * (1 + Math.sin(index * Math.PI / 4))
            y: (spinner.height - height) / 2 * (1 - Math.cos(index * Math.PI / 4))
            width: spinner.width / 6
            height: width
            radius: width / 2
            color: spinner.color
            opacity: (index + 1) / 8
        }
    }

    NumberAnimation on rotation {
        running: spinner.visible && spinner.Window.window !== null && spinner.Drawn.shown
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
    }
}

import QtQuick
import Bandwise.Skins

// A list row that is faded and takes no taps while it is disabled. Its children are its icon and texts.
BaseButton {
    id: row

    property bool selected
    property color highlight: Theme.mist
    // Whether a rule, beginning at `textX`, parts this row from the next.
    property bool ruled: true
    property real textX: 63

    objectName: "row"
    implicitHeight: 71
    radius: 0
    opacity: enabled ? 1 : 0.6
    Accessible.role: Accessible.ListItem
    Accessible.selected: selected

    background: Rectangle {
        color: row.selected || row.down ? row.highlight : "transparent"

        Rectangle {
            x: row.textX
            y: row.height - 1
            width: row.width - x - 28
            height: 1
            visible: row.ruled
            color: Theme.hairline
        }
    }
}

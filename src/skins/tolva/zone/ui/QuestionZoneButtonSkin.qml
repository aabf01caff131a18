import QtQuick
import Bandwise.Skins

// A picture button whose picture is an icon.
ExamPracticeButton {
    id: control

    // "search", "download" or "watch"; any other key shows no icon.
    property string iconKey

    implicitHeight: icon.visible ? 112 : stripHeight + radius
    stripHeight: Theme.touchSize
    arrowVisible: false
    font: Theme.typeStyle(15, Font.Medium)

    Icon {
        id: icon
        width: control.width
        height: control.height - control.stripHeight
        visible: name !== ""
        name: ({ search: "find_in_page", download: "get_app", watch: "play_circle_filled" })[control.iconKey] ?? ""
        size: 36
        color: control.textBackgroundColor
    }
}

import QtQuick
import Bandwise.Skins

// The question zone's look of a picture button, whose picture is an icon: `thumbnailSource` is "search" or
// "watch", and any other key leaves the button its caption strip alone.
ExamPracticeButtonFrame {
    id: skin

    implicitHeight: icon.visible ? 112 : host.stripHeight

    Icon {
        id: icon

        objectName: "iconDisplay"
        parent: skin.pictureArea
        anchors.fill: parent
        visible: name !== ""
        size: 36
        color: skin.host.textBackgroundColor
        // A button keeps the icon that it was made with.
        Component.onCompleted: name = ({ search: "find_in_page", watch: "play_circle_filled" })[skin.host.thumbnailSource] ?? ""
    }
}

import QtQuick
import Bandwise.Skins

// The picture button's own look: its picture above its caption strip.
ExamPracticeButtonFrame {
    id: skin

    // Artwork of the application's own keeps no copy of its pixels beside the window's; a picture from the
    // server is an ordinary image.
    readonly property string drawnSource: Theme.artwork(host.thumbnailSource, false)

    Image {
        objectName: "iconDisplay"
        parent: skin.pictureArea
        anchors.fill: parent
        source: width > 0 && height > 0 ? skin.drawnSource : ""
        sourceSize.height: Math.ceil(height * Theme.pixelRatio)
        fillMode: Image.PreserveAspectFit
        verticalAlignment: Image.AlignBottom
    }
}

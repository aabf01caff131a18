import QtQuick
import Bandwise.Skins

// Vector artwork, drawn sharply at the size that it is given. Always give it one.
Item {
    id: picture

    // Relative to the folder of all skins: "tolva/assets/logo.svg".
    property string path
    property alias fillMode: image.fillMode

    Image {
        id: image

        anchors.fill: parent
        source: picture.path && width > 0 && height > 0 ? "../../" + picture.path : ""
        sourceSize.width: Math.ceil(width * Theme.pixelRatio)
        sourceSize.height: Math.ceil(height * Theme.pixelRatio)
        fillMode: Image.PreserveAspectFit
    }
}

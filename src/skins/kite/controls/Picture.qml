import QtQuick
import Bandwise.Skins

// Vector artwork, drawn sharply at the size that it is given. Always give it one.
Item {
    id: picture

    // Relative to the folder of all skins: "tolva/assets/logo.svg".
    property string path
    // Image.PreserveAspectFit, or Image.Stretch to fill the picture whatever its shape.
    property int fillMode: Image.PreserveAspectFit

    readonly property size drawnSize: Qt.size(Math.ceil(width * Theme.pixelRatio), Math.ceil(height * Theme.pixelRatio))

    // Each change of the size draws the artwork again, and a source without a size would draw it at its own
    // size first: the size goes first, both sides at once, and the source follows once both are known. The
    // window keeps the drawn pixels, and the picture no copy of them.
    function draw() {
        image.sourceSize = drawnSize;
        image.source = path && drawnSize.width > 0 && drawnSize.height > 0
            ? Theme.artwork(Qt.resolvedUrl("../../" + path), fillMode === Image.Stretch) : "";
    }

    onDrawnSizeChanged: draw()
    onPathChanged: draw()
    onFillModeChanged: draw()
    Component.onCompleted: draw()

    Image {
        id: image

        anchors.fill: parent
        fillMode: picture.fillMode
    }
}

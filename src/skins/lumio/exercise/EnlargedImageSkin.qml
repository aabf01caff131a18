import QtQuick
import Bandwise.Platform
import Bandwise.Skins

Item {
    id: skin

    required property SkinnableComponent host

    // A size that is not a number leaves the picture its own.
    readonly property real fullWidth: host.styles["width"] || picture.implicitWidth
    readonly property real fullHeight: host.styles["height"] || picture.implicitHeight
    readonly property real fit: Math.min(1, (width - 2 * Theme.gap) / fullWidth, (height - 2 * Theme.gap) / fullHeight) || 0

    implicitWidth: fullWidth + 2 * Theme.gap
    implicitHeight: fullHeight + 2 * Theme.gap

    RemotePicture {
        id: picture

        objectName: "enlargedImage"
        anchors.centerIn: parent
        width: skin.fullWidth * skin.fit
        height: skin.fullHeight * skin.fit
        source: skin.host.styles["source"] ?? ""
    }
    TextLabel {
        anchors.centerIn: parent
        visible: picture.failed
        text: skin.host.copy("imageNotLoaded")
        color: Theme.muted
    }
}

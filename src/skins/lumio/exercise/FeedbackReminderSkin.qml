import QtQuick
import Bandwise.Platform
import Bandwise.Skins

Item {
    id: skin

    required property SkinnableComponent host

    implicitWidth: 360
    implicitHeight: label.height + 40

    TextLabel {
        id: label

        objectName: "feedbackWarningText"
        x: 25
        y: 20
        width: skin.implicitWidth - 50
        text: skin.host.styles["text"] ?? ""
    }
}

import QtQuick
import Bandwise.Skins

// The open button of a drop-down gap: a tinted plate with its arrow, set off from the choice by a rule. It
// looks the same up, under the pointer, pressed and disabled; the list around it shows those.
Item {
    id: skin

    // The colour of the gap's own text, which the plate is tinted with.
    required property color ink

    width: 22

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: 2
        color: Qt.alpha(skin.ink, 0.12)
    }
    Rectangle {
        objectName: "line"
        x: -4
        width: 1
        height: parent.height
        color: Qt.alpha(skin.ink, 0.2)
    }
    Item {
        objectName: "arrowGroup"
        anchors.fill: parent

        Icon {
            objectName: "arrow"
            anchors.centerIn: parent
            name: "expand_more"
            size: 22
            color: skin.ink
        }
    }
}

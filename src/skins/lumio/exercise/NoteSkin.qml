import QtQuick
import Bandwise.Framework
import Bandwise.Platform
import Bandwise.Skins

// A feedback or hint that scrolls when it is too tall.
Item {
    id: skin

    required property NoteView host

    property real sideMargin: 25
    property real endMargin: 20
    property real maximumHeight: 620

    implicitWidth: host.textWidth + 2 * sideMargin
    implicitHeight: Math.min(host.textHeight || note.implicitHeight, maximumHeight) + 2 * endMargin

    Scroller {
        anchors.fill: parent
        anchors.topMargin: skin.endMargin
        anchors.bottomMargin: skin.endMargin
        anchors.rightMargin: Math.min(4, skin.sideMargin)
        contentHeight: note.implicitHeight

        Slot {
            id: note

            x: skin.sideMargin
            width: Math.min(skin.host.textWidth, skin.width - 2 * skin.sideMargin)
            item: skin.host.richText
        }
    }
}

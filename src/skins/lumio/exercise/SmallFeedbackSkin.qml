import QtQuick
import Bandwise.Framework
import Bandwise.Platform
import Bandwise.Skins

Rectangle {
    id: skin

    required property NoteView host

    implicitWidth: host.textWidth + 10
    implicitHeight: 30
    radius: height / 2
    color: Theme.sun

    Flickable {
        x: 10
        y: 5
        width: skin.host.textWidth
        height: 20
        clip: true
        contentHeight: note.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Slot {
            id: note

            width: skin.host.textWidth
            item: skin.host.richText
        }
    }
}

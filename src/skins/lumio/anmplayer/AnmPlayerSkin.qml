import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The player's own loading overlay is the loading graphic.
Item {
    id: skin

    required property AnmPlayerView host

    MvxVideoPlayer {
        objectName: "anmLoader"
        anchors.fill: parent
        anchors.margins: Theme.pageMargin
        visible: playback !== MvxVideoPlayer.Uninitialized
    }
}

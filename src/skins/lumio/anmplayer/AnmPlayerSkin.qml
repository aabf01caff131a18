import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// A movie over the page, and the loading graphic in its place until it has loaded.
Item {
    id: skin

    required property AnmPlayerView host

    state: host.skinState
    states: [
        State {
            name: "disabled"
            PropertyChanges { target: player; opacity: Theme.disabledOpacity }
        },
        State { name: "normal" }
    ]

    MvxVideoPlayer {
        id: player

        objectName: "anmLoader"
        anchors.fill: parent
        anchors.margins: Theme.pageMargin
        visible: playback !== MvxVideoPlayer.Uninitialized
    }
    Picture {
        objectName: "loadingGraphic"
        anchors.centerIn: parent
        width: 160
        height: 160
    }
}

import QtQuick
import Bandwise.Skins

// The web view shows a video only when one is chosen, so each new list of videos hands the selection over as
// a choice once more.
AndroidWebViewVideoSelectorSkin {
    id: skin

    showsPoster: false
    Component.onCompleted: skin.host.reannounceSelection(skin)
}

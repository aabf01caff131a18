import QtQuick
import Bandwise.Skins

Icon {
    name: "play_arrow"
    color: Theme.card
}

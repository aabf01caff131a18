import QtQuick
import Bandwise.Skins

Icon {
    name: "pause"
    color: Theme.card
}

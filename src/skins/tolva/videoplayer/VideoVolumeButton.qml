import QtQuick
import Bandwise.Skins

Icon {
    property bool silent

    name: silent ? "volume_off" : "volume_up"
    color: Theme.card
}

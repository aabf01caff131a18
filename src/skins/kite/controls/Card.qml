import QtQuick
import Bandwise.Skins

Rectangle {
    color: Theme.card
    radius: Theme.cardRadius
    border.color: Theme.hairline
}

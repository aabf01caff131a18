import QtQuick
import Bandwise.Skins

// A few words that stay legible over any picture.
Rectangle {
    property alias text: label.text

    width: label.implicitWidth
    height: label.implicitHeight
    radius: Theme.fieldRadius
    color: Theme.ink

    TextLabel {
        id: label
        padding: Theme.smallGap
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        font: Theme.note
        color: Theme.card
    }
}

import QtQuick
import Bandwise.Skins

SecondaryButton {
    radius: height / 2
    fill: Theme.card
    iconName: "star"
    iconColor: Theme.writingColor
}

import QtQuick
import Bandwise.Skins

// The rate button where there is room: the long banner.
RateButton {
    implicitHeight: Theme.touchSize
    horizontalPadding: 18
    labelFont: Theme.button
}

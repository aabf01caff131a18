import QtQuick
import Bandwise.Skins

// The rate button where there is little room: the short banner.
RateButton {
    implicitHeight: 36
}

import QtQuick
import Bandwise.Skins

// The icon of the more tab.
TabIcon {
    objectName: "MoreIcon"
    glyph: "apps"
    viewBox: Qt.size(26.25, 26.1499)
}

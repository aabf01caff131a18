import QtQuick
import Bandwise.Skins

// The icon of the home tab.
TabIcon {
    objectName: "HomeIcon"
    glyph: "home"
}

import QtQuick
import Bandwise.Skins

// The icon of the help tab.
TabIcon {
    objectName: "HelpIcon"
    glyph: "help"
}

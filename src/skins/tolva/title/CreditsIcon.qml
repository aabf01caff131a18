import QtQuick
import Bandwise.Skins

// The icon of the credits tab.
TabIcon {
    objectName: "CreditsIcon"
    glyph: "copyright"
}

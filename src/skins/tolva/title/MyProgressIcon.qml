import QtQuick
import Bandwise.Skins

// The icon of the progress tab.
TabIcon {
    objectName: "MyProgressIcon"
    glyph: "insert_chart"
}

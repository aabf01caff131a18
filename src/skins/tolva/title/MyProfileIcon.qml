import QtQuick
import Bandwise.Skins

// The icon of the profile tab.
TabIcon {
    objectName: "MyProfileIcon"
    glyph: "person"
}

import QtQuick
import Bandwise.Platform

// For a navigator inside a screen, which needs no action bar of its own.
Item {
    objectName: "contentGroup"

    required property ViewNavigator host
}

import QtQuick
import Bandwise.Framework
import Bandwise.Skins

Rectangle {
    objectName: "contentGroup"

    required property DynamicView host

    color: Theme.card
}

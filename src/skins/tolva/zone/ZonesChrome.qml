import QtQuick
import Bandwise.Skins

// The white panel behind the zone's sections, drawn 518 by 613 and stretched to the room that it is given.
Rectangle {
    objectName: "ZonesChrome"
    implicitWidth: 518
    implicitHeight: 613
    radius: Theme.cardRadius
    color: Theme.card
}

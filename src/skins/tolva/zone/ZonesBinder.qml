import QtQuick

// The dark strip at the top of the zone panel that binds its tabs together, 518 by 43.
Rectangle {
    objectName: "ZonesBinder"
    implicitWidth: 518
    implicitHeight: 43
    color: "#222222"
}

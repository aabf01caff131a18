import QtQuick
import Bandwise.Skins

Rectangle {
    id: thumb

    // Under the pointer, or pressed.
    property bool active

    implicitWidth: 15
    implicitHeight: 21
    radius: width / 2
    color: Theme.disabledColor

    Rectangle {
        objectName: "fill"
        anchors.centerIn: parent
        width: 10
        height: parent.height - 5
        radius: width / 2
        color: Theme.hairline
        visible: thumb.active
    }
}

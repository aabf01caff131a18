import QtQuick
import Bandwise.Skins

// A square for one exercise, with a tick once it is done, so that the colour is not alone.
Rectangle {
    id: mark

    property color colour
    property bool done
    property int size: 16

    implicitWidth: size
    implicitHeight: size
    radius: 4
    color: colour

    Icon {
        objectName: "doneIcon"
        anchors.centerIn: parent
        visible: mark.done
        name: "check"
        size: mark.size - 2
        color: Theme.card
    }
}

import QtQuick
import Bandwise.Skins

// A Material icon by its name, such as "arrow_back".
Item {
    id: icon

    property string name
    property int size: 24
    property color color: Theme.navy

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        text: icon.name
        textFormat: Text.PlainText
        color: icon.color
        font.family: Theme.iconFamily
        font.pixelSize: icon.size
    }
}

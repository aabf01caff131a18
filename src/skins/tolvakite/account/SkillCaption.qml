import QtQuick
import Bandwise.Skins

// A field's caption with the icon of its skill in the skill's colour.
Row {
    property alias text: caption.text
    property string iconName
    property color iconColor

    height: 16
    spacing: 6

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: parent.iconName
        size: 16
        color: parent.iconColor
    }
    TextLabel {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.label
        color: Theme.muted
        wrapMode: Text.NoWrap
    }
}

import QtQuick
import Bandwise.Skins

// An icon of the title screen's tabs: one of the look's Material icons, drawn in its box and scaled to the size
// it is given.
Item {
    id: icon

    property string glyph
    property color color: Theme.muted
    property size viewBox: Qt.size(24, 24)

    implicitWidth: viewBox.width
    implicitHeight: viewBox.height

    Text {
        anchors.centerIn: parent
        text: icon.glyph
        textFormat: Text.PlainText
        color: icon.color
        font.family: Theme.iconFamily
        font.pixelSize: Math.round(Math.min(icon.width, icon.height))
        Accessible.ignored: true
    }
}

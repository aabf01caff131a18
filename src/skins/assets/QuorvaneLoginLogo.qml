import QtQuick
import Bandwise.Skins

// The partner's logo alone: its mark and its name, laid out in a box of 457 by 131 and scaled to the size it
// is given. Both are drawn at the size that they show.
Item {
    id: logo

    readonly property real unit: Math.min(logo.width / 457, logo.height / 131)

    implicitWidth: 457
    implicitHeight: 131

    Item {
        width: 457 * logo.unit
        height: 131 * logo.unit
        anchors.centerIn: parent

        Picture {
            y: 13.5 * logo.unit
            width: 104 * logo.unit
            height: 104 * logo.unit
            path: "assets/partnerMark.svg"
        }
        Text {
            x: 136 * logo.unit
            width: 321 * logo.unit
            height: parent.height
            text: "Quorvane"
            textFormat: Text.PlainText
            color: Theme.muted
            font: Theme.typeStyle(Math.max(1, Math.round(84 * logo.unit)), Font.Medium)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, Math.round(40 * logo.unit))
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}

import QtQuick
import Bandwise.Skins

// An entry of the progress tabs' country chooser: its text alone, in bold while it is the chosen one.
BaseButton {
    id: row

    required property int index
    required property string modelData
    property bool chosen

    objectName: "row"
    height: Theme.touchSize
    horizontalPadding: Theme.gap
    text: modelData
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.ListItem
    Accessible.selected: chosen

    contentItem: TextLabel {
        objectName: "labelDisplay"
        text: row.text
        font: row.chosen ? Theme.button : Theme.body
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

T.TextField {
    id: control

    // The accessible name: the caption that stands beside the field.
    property string label: placeholderText
    property bool invalid: false

    implicitWidth: 200
    implicitHeight: 48
    leftPadding: 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.body
    color: Theme.ink
    selectionColor: Theme.link
    selectedTextColor: Theme.card
    selectByMouse: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: label

    background: Rectangle {
        radius: Theme.fieldRadius
        color: Theme.card
        border.width: control.activeFocus || control.invalid ? 2 : 1
        border.color: control.invalid ? Theme.wrong : control.activeFocus ? Theme.link : Theme.outline
    }

    TextLabel {
        anchors.fill: parent
        leftPadding: control.leftPadding
        rightPadding: control.rightPadding
        visible: !control.length && !control.preeditText
        text: control.placeholderText
        font: control.font
        color: Theme.muted
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

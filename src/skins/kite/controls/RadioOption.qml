import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

// One choice of several: a ring, a dot while it is chosen, and a caption.
T.RadioButton {
    id: control

    property color textColor: Theme.ink

    implicitWidth: implicitContentWidth + leftPadding
    implicitHeight: Theme.touchSize
    leftPadding: 30
    spacing: Theme.smallGap
    font: Theme.typeStyle(15, Font.Normal)
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.RadioButton
    Accessible.name: text

    indicator: Rectangle {
        objectName: "ring"
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 11
        color: control.down ? Theme.mist : Theme.card
        border.width: 2
        border.color: control.checked ? Theme.navy : Theme.outline

        Rectangle {
            objectName: "dot"
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: Theme.navy
            visible: control.checked
        }
    }

    contentItem: TextLabel {
        objectName: "labelDisplay"
        text: control.text
        font: control.font
        color: control.textColor
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }

    FocusRing {
        visible: control.visualFocus
        radius: Theme.fieldRadius
    }
}

import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

// An exam type to choose: a ring, a dot in the chosen one, and a caption in the colour that the calculator
// gives it.
T.RadioButton {
    id: control

    property color textColor: Theme.ink
    readonly property color dotFill: Theme.navy

    objectName: "radioButton"
    implicitWidth: implicitContentWidth + leftPadding
    implicitHeight: Theme.touchSize
    leftPadding: 30
    spacing: Theme.smallGap
    font: Theme.typeStyle(15, Font.Normal)
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: text

    state: (!enabled ? "disabled" : down ? "down" : hovered ? "over" : "up") + (checked ? "AndSelected" : "")
    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { ring.color: Theme.mist } },
        State { name: "down"; PropertyChanges { ring.color: Theme.pressed(Theme.mist) } },
        State { name: "disabled"; PropertyChanges { control.opacity: Theme.disabledOpacity } },
        State { name: "upAndSelected"; PropertyChanges { dot.visible: true } },
        State { name: "overAndSelected"; PropertyChanges { ring.color: Theme.mist; dot.visible: true } },
        State { name: "downAndSelected"; PropertyChanges { ring.color: Theme.pressed(Theme.mist); dot.visible: true } },
        State { name: "disabledAndSelected"; PropertyChanges { control.opacity: Theme.disabledOpacity; dot.visible: true } }
    ]

    indicator: Rectangle {
        id: ring

        objectName: "ring"
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 11
        color: Theme.card
        border.width: 2
        border.color: control.checked ? Theme.navy : Theme.outline

        Rectangle {
            id: dot

            objectName: "dot"
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: control.dotFill
            visible: false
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

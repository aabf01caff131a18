import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

// An exam type to choose: a ring, a dot in the chosen one, and a caption in the colour that the calculator
// gives it.
T.RadioButton {
    id: control

    property color textColor: Theme.ink
    readonly property color dotFill: Theme.navy
    property color ringFill: Theme.card
    property bool showsDot: false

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
        State { name: "over"; PropertyChanges { control.ringFill: Theme.mist } },
        State { name: "down"; PropertyChanges { control.ringFill: Theme.pressed(Theme.mist) } },
        State { name: "disabled"; PropertyChanges { control.opacity: Theme.disabledOpacity } },
        State { name: "upAndSelected"; PropertyChanges { control.showsDot: true } },
        State { name: "overAndSelected"; PropertyChanges { control.ringFill: Theme.mist; control.showsDot: true } },
        State { name: "downAndSelected"; PropertyChanges { control.ringFill: Theme.pressed(Theme.mist); control.showsDot: true } },
        State { name: "disabledAndSelected"; PropertyChanges { control.opacity: Theme.disabledOpacity; control.showsDot: true } }
    ]

    indicator: Rectangle {
        objectName: "ring"
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 11
        color: control.ringFill
        border.width: 2
        border.color: control.checked ? Theme.navy : Theme.outline

        Rectangle {
            objectName: "dot"
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: control.dotFill
            visible: control.showsDot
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

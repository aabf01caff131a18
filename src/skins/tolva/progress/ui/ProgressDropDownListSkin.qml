import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The country chooser of the progress tabs: the chosen entry beside the open button. States: "normal",
// "open" while the wheel of entries is shown, and "disabled", half seen with a line after the entry.
BaseButton {
    id: skin

    required property SpinnerDropDownList host
    property int frameWidth: 1
    property color frameColour: Theme.outline

    objectName: "openButton"
    implicitWidth: 160
    radius: Theme.fieldRadius
    text: host.selectedItem
    font: Theme.body
    leftPadding: Theme.gap
    rightPadding: arrow.width + 2 * Theme.smallGap
    opacity: 1
    Accessible.role: Accessible.ComboBox
    Accessible.name: host.Accessible.name || text
    onClicked: host.openDropDown()

    state: !enabled ? "disabled" : host.isOpen ? "open" : "normal"
    states: [
        State { name: "normal" },
        State { name: "open"; PropertyChanges { skin.frameWidth: 2; skin.frameColour: Theme.link } },
        State { name: "disabled"; PropertyChanges { skin.opacity: Theme.disabledOpacity; line.visible: true } }
    ]

    background: Rectangle {
        radius: skin.radius
        color: skin.down ? Theme.mist : Theme.card
        border.width: skin.frameWidth
        border.color: skin.frameColour
    }

    contentItem: TextLabel {
        objectName: "labelDisplay"
        text: skin.text
        font: skin.font
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    Rectangle {
        id: line

        x: skin.leftPadding
        y: skin.height - 10
        width: skin.width - skin.leftPadding - skin.rightPadding
        height: 1
        visible: false
        color: Theme.outline
    }

    ExerciseDropDownListButtonSkin {
        id: arrow

        x: skin.width - width - Theme.smallGap
        anchors.verticalCenter: parent.verticalCenter
        height: 28
        width: 28
        ink: Theme.ink
        hasContent: false
        buttonState: !skin.enabled ? "disabled" : skin.down ? "down" : skin.hovered ? "over" : "up"
    }
}

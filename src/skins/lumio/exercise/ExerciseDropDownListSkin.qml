import QtQuick
import Bandwise.Framework
import Bandwise.Platform
import Bandwise.Skins

// A drop-down gap. Once it is marked, it shows its choice over a line, with nothing to open.
BaseButton {
    id: skin

    required property SpinnerDropDownList host

    readonly property color ink: host.styles["color"] ?? Theme.ink

    objectName: "openButton"
    radius: 6
    opacity: 1
    text: host.selectedItem
    Accessible.role: Accessible.ComboBox
    Accessible.name: text || host.copy("exerciseGap")
    onClicked: host.openDropDown()
    // A finger's touch area around a gap that is only as tall as the letters, so that the lines around it
    // stay where they are.
    containmentMask: TouchArea {
        item: skin
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        visible: skin.enabled
        radius: skin.radius
        color: skin.down ? Theme.mist : Theme.card
        border.width: skin.host.isOpen ? 2 : 1
        border.color: skin.host.isOpen ? Theme.link : Theme.outline

        ExerciseDropDownListButtonSkin {
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            height: skin.height - 10
            ink: skin.ink
        }
    }
    Rectangle {
        y: Math.min(skin.height, Math.round(skin.height / 2) + 17)
        width: skin.width
        height: 1
        visible: !skin.enabled
        color: Theme.outline
    }
    TextLabel {
        objectName: "labelDisplay"
        x: skin.enabled ? 6 : 0
        // On the baseline of the text around the gap.
        anchors.baseline: parent.top
        anchors.baselineOffset: skin.host.baselineOffset
        text: skin.text
        font: skin.host.styles["font"] ?? Theme.question
        color: skin.ink
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
}

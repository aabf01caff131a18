import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// A typed gap has a border and a drop target a rule. Both stay opaque when they are marked. Until the gap is
// about to take the keyboard its letters are a plain text, placed as the field places them.
Item {
    id: skin

    required property GapField host

    /// The text field, made once the gap is about to take the keyboard. Few gaps ever are, so it is made here
    /// rather than held in a loader by each of them.
    property Item editor: null
    readonly property bool isTyping: editor?.activeFocus ?? false
    readonly property bool isFieldWanted: host.fieldMade

    onIsFieldWantedChanged: {
        if (isFieldWanted && !editor)
            editor = Qt.createComponent("../../../lumio/exercise/GapTextField.qml").createObject(skin, {host: host});
    }

    // A typed gap's border, and the rule of a drop target that nothing is dragged over: one rectangle, as a gap
    // only ever shows one of them.
    Rectangle {
        readonly property bool isRule: !skin.host.editable && !skin.host.dragOver

        objectName: isRule ? "rule" : "border"
        // It takes no input, so every press leaves it out of its search for what it reaches.
        enabled: false
        x: isRule ? -2 : 0
        y: isRule ? Math.min(skin.height, Math.round(skin.height / 2) + 17) : 0
        width: skin.width + (isRule ? 1 : 0)
        height: isRule ? 1 : skin.height
        radius: isRule ? 0 : Math.min(Theme.fieldRadius, height / 4)
        color: isRule ? "black" : skin.host.dragOver ? Theme.mist : Theme.card
        border.width: isRule ? 0 : skin.isTyping || skin.host.dragOver ? 2 : 1
        border.color: skin.isTyping || skin.host.dragOver ? Theme.link : Theme.outline
    }

    Text {
        objectName: "gapLetters"
        anchors.fill: parent
        visible: !skin.host.fieldMade
        // The letters stand on the baseline of the text around the gap, clear of its border and its tick.
        leftPadding: skin.host.textInset
        rightPadding: skin.host.textInset + skin.host.markRoom
        topPadding: skin.host.letterTop
        clip: skin.host.editable && contentWidth > width - leftPadding - rightPadding
        textFormat: Text.PlainText
        text: skin.host.text
        font: skin.host.letterFont
        color: skin.host.letterColor
        Accessible.role: Accessible.EditableText
        Accessible.name: skin.host.copy("exerciseGap")
    }
}

import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The general look of a gap: its text over a line, for typing and dropping alike. A marked gap stays opaque
// and greys its line. Until the gap is about to take the keyboard its letters are a plain text, placed as the
// field places them.
Item {
    id: skin

    required property GapField host

    /// The text field, made once the gap is about to take the keyboard. Few gaps ever are, so it is made here
    /// rather than held in a loader by each of them.
    property Item editor: null
    readonly property bool isLit: (editor?.activeFocus ?? false) || host.dragOver
    readonly property bool isFieldWanted: host.fieldMade

    onIsFieldWantedChanged: {
        if (isFieldWanted && !editor)
            editor = Qt.createComponent("GapTextField.qml").createObject(skin, {host: host});
    }

    // The line and the ground take no input, so every press leaves them out of its search for what it
    // reaches.
    Item {
        objectName: "group"
        anchors.fill: parent
        enabled: false

        Rectangle {
            anchors.fill: parent
            visible: skin.host.dragOver
            radius: 2
            color: Theme.mist
        }
    }
    Rectangle {
        objectName: "line"
        enabled: false
        y: Math.min(skin.height, Math.round(skin.height / 2) + 17) - height + 1
        width: skin.width
        height: skin.isLit ? 2 : 1
        color: !skin.enabled ? "#6a6a6a" : skin.isLit ? Theme.link : Theme.ink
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

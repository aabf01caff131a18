import QtQuick
import QtQuick.Templates as T
import Bandwise.Framework
import Bandwise.Skins

// A typed gap has a border and a drop target a rule. Both stay opaque when they are marked.
Item {
    id: skin

    required property GapField host

    Rectangle {
        objectName: "border"
        anchors.fill: parent
        visible: skin.host.editable || skin.host.dragOver
        radius: Math.min(Theme.fieldRadius, height / 4)
        color: skin.host.dragOver ? Theme.mist : Theme.card
        border.width: field.activeFocus || skin.host.dragOver ? 2 : 1
        border.color: field.activeFocus || skin.host.dragOver ? Theme.link : Theme.outline
    }
    Rectangle {
        x: -2
        y: Math.min(skin.height, Math.round(skin.height / 2) + 17)
        width: skin.width + 1
        height: 1
        visible: !skin.host.editable && !skin.host.dragOver
        color: "black"
    }

    T.TextField {
        id: field

        objectName: "textDisplay"
        anchors.fill: parent
        // A dropped word makes way for its tick.
        anchors.leftMargin: skin.host.editable ? 0 : -4
        enabled: skin.host.editable
        leftPadding: skin.host.editable ? Math.min(10, height / 4) : 0
        rightPadding: leftPadding
        verticalAlignment: TextInput.AlignVCenter
        clip: skin.host.editable && contentWidth > width - 2 * leftPadding
        autoScroll: activeFocus
        text: skin.host.text
        font: skin.host.styles["font"] ?? Theme.question
        color: skin.host.styles["color"] ?? Theme.ink
        selectionColor: Theme.link
        selectedTextColor: Theme.card
        selectByMouse: true
        activeFocusOnTab: false
        // The keyboard must not do the learner's spelling.
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        Accessible.name: skin.host.copy("exerciseGap")
        onTextEdited: skin.host.text = text
        onAccepted: skin.host.finishEditing()
        onReleased: skin.host.clicked()
        Keys.onTabPressed: skin.host.finishEditing()
    }
}

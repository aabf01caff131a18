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

    FontMetrics {
        id: letters

        font: field.font
    }

    T.TextField {
        id: field

        objectName: "textDisplay"
        anchors.fill: parent
        // The letters stand on the baseline of the text around the gap, clear of its border and its tick.
        leftPadding: skin.host.textInset
        rightPadding: skin.host.textInset + skin.host.markRoom
        topPadding: Math.max(0, skin.host.baselineOffset - letters.ascent)
        bottomPadding: 0
        verticalAlignment: TextInput.AlignTop
        enabled: skin.host.editable
        clip: skin.host.editable && contentWidth > width - leftPadding - rightPadding
        autoScroll: activeFocus
        text: skin.host.text
        font: skin.host.styles["font"] ?? Theme.question
        color: skin.host.styles["color"] ?? Theme.ink
        selectionColor: Theme.link
        selectedTextColor: Theme.card
        selectByMouse: true
        activeFocusOnTab: false
        // Nothing here shows hovering, and a gap that asks for it has every item above it asked at each move
        // and each time it is placed.
        hoverEnabled: false
        // The keyboard must not do the learner's spelling.
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        Accessible.name: skin.host.copy("exerciseGap")
        onTextEdited: skin.host.text = text
        onAccepted: skin.host.finishEditing()
        onReleased: skin.host.clicked()
        Keys.onTabPressed: skin.host.finishEditing()
    }
}

import QtQuick
import QtQuick.Templates as T
import Bandwise.Framework
import Bandwise.Skins

// The general look of a gap: its text over a line, for typing and dropping alike. A marked gap stays opaque
// and greys its line.
Item {
    id: skin

    required property GapField host

    readonly property bool isLit: field.activeFocus || host.dragOver

    Item {
        objectName: "group"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            visible: skin.host.dragOver
            radius: 2
            color: Theme.mist
        }
    }
    Rectangle {
        objectName: "line"
        y: Math.min(skin.height, Math.round(skin.height / 2) + 17) - height + 1
        width: skin.width
        height: skin.isLit ? 2 : 1
        color: !skin.enabled ? "#6a6a6a" : skin.isLit ? Theme.link : Theme.ink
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
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        Accessible.name: skin.host.copy("exerciseGap")
        onTextEdited: skin.host.text = text
        onAccepted: skin.host.finishEditing()
        onReleased: skin.host.clicked()
        Keys.onTabPressed: skin.host.finishEditing()
    }
}

import QtQuick
import QtQuick.Templates as T
import Bandwise.Framework
import Bandwise.Skins

// What a gap types with, once it is about to take the keyboard. Its letters stand where the gap's skin drew
// them before: on the baseline of the text around the gap, clear of its border and its tick.
T.TextField {
    required property GapField host

    objectName: "textDisplay"
    anchors.fill: parent
    leftPadding: host.textInset
    rightPadding: host.textInset + host.markRoom
    topPadding: host.letterTop
    bottomPadding: 0
    verticalAlignment: TextInput.AlignTop
    enabled: host.editable
    clip: host.editable && contentWidth > width - leftPadding - rightPadding
    autoScroll: activeFocus
    text: host.text
    font: host.letterFont
    color: host.letterColor
    selectionColor: Theme.link
    selectedTextColor: Theme.card
    selectByMouse: true
    activeFocusOnTab: false
    // Nothing here shows hovering, and a gap that asks for it has every item above it asked at each move and
    // each time it is placed.
    hoverEnabled: false
    // The keyboard must not do the learner's spelling.
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    Accessible.name: host.copy("exerciseGap")
    onTextEdited: host.text = text
    // Left, a field whose answer is longer than itself shows how the answer starts, not where typing ended.
    onActiveFocusChanged: {
        if (!activeFocus)
            ensureVisible(0);
    }
    onAccepted: host.finishEditing()
    onReleased: host.clicked()
    Keys.onTabPressed: host.finishEditing()
}

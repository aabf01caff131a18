import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

// A text input under its caption. The view knows the input by `partName`; inside it lie the pieces of its
// look: `background`, `shadow`, the editable `textDisplay`, `promptDisplay` (shown in the states with a
// prompt) and `border`, all flat, as the look draws a field.
Column {
    id: field

    property alias partName: input.objectName
    property string caption
    property alias prompt: input.prompt
    property bool invalid: false
    property bool isEmail: false
    property bool isPassword: false

    // The styles of the input. With a border, the fill and the text sit a pixel inside it.
    property bool borderVisible: true
    property color borderColor: Theme.outline
    property real borderAlpha: 1
    property color contentBackgroundColor: Theme.card
    property real paddingLeft: 13
    property real paddingTop: 0
    property real paddingRight: 13
    property real paddingBottom: 0

    signal accepted
    signal edited

    spacing: 6

    TextLabel {
        width: field.width
        text: field.caption
        font: Theme.label
        color: Theme.muted
        Accessible.ignored: true
    }

    FocusScope {
        id: input

        property string prompt
        property alias text: textDisplay.text
        readonly property alias displayText: textDisplay.displayText
        readonly property real inset: field.borderVisible ? 1 : 0
        readonly property bool disabledStates: state === "disabled" || state === "disabledWithPrompt"

        width: field.width
        height: 48
        state: (enabled ? "normal" : "disabled")
               + (prompt !== "" && textDisplay.length === 0 && textDisplay.preeditText === "" ? "WithPrompt" : "")
        states: [
            State { name: "normal" },
            State { name: "disabled" },
            State { name: "normalWithPrompt" },
            State { name: "disabledWithPrompt" }
        ]
        opacity: disabledStates ? Theme.disabledOpacity : 1

        Rectangle {
            id: bgFill

            objectName: "background"
            anchors.fill: parent
            anchors.margins: input.inset
            radius: Theme.fieldRadius - input.inset
            color: field.contentBackgroundColor
        }
        // The look's fields lie flat on the card: the shadow under the border draws nothing.
        Rectangle {
            objectName: "shadow"
            visible: field.borderVisible
            anchors.fill: parent
            radius: Theme.fieldRadius
            color: "transparent"
        }
        T.TextField {
            id: textDisplay

            objectName: "textDisplay"
            anchors.fill: parent
            anchors.margins: input.inset
            focus: true
            activeFocusOnTab: true
            leftPadding: field.paddingLeft
            topPadding: field.paddingTop
            rightPadding: field.paddingRight
            bottomPadding: field.paddingBottom
            verticalAlignment: TextInput.AlignVCenter
            font: Theme.body
            color: Theme.ink
            selectionColor: Theme.link
            selectedTextColor: Theme.card
            selectByMouse: true
            echoMode: field.isPassword ? TextInput.Password : TextInput.Normal
            inputMethodHints: field.isPassword ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            : field.isEmail ? Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase : Qt.ImhNoPredictiveText
            Accessible.name: field.caption
            onAccepted: field.accepted()
            onTextEdited: field.edited()
        }
        TextLabel {
            objectName: "promptDisplay"
            visible: input.state.endsWith("WithPrompt")
            x: input.inset
            y: input.inset
            width: input.width - 2 * input.inset
            height: input.height - 2 * input.inset
            leftPadding: field.paddingLeft
            topPadding: field.paddingTop
            rightPadding: field.paddingRight
            bottomPadding: field.paddingBottom
            text: input.prompt
            font: Theme.body
            color: Theme.muted
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        // Drawn last, so that a focused or wrong field's wider stroke lies over the fill's edge.
        Rectangle {
            id: borderStroke

            objectName: "border"
            visible: field.borderVisible
            anchors.fill: parent
            radius: Theme.fieldRadius
            color: "transparent"
            border.width: textDisplay.activeFocus || field.invalid ? 2 : 1
            border.color: field.invalid ? Theme.wrong : textDisplay.activeFocus ? Theme.link : field.borderColor
            opacity: textDisplay.activeFocus || field.invalid ? 1 : field.borderAlpha
        }
    }
}

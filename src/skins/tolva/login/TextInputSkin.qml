import QtQuick
import Bandwise.Skins

// A text input under its caption.
Column {
    id: field

    // The name by which the view knows the input.
    property alias partName: input.objectName
    property alias caption: input.label
    property alias prompt: input.placeholderText
    property alias invalid: input.invalid
    property bool isEmail: false
    property bool isPassword: false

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
    InputField {
        id: input

        width: field.width
        activeFocusOnTab: true
        echoMode: field.isPassword ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.isPassword ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        : field.isEmail ? Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase : Qt.ImhNoPredictiveText
        onAccepted: field.accepted()
        onTextEdited: field.edited()
    }
}

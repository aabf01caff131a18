pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.App
import Bandwise.Skins

// From raw scores to bands: the module and two scores, then the two bands.
Item {
    id: skin

    required property ListeningReadingScoreCalculator host
    readonly property bool showsResult: host.currentState === "result"
    readonly property real halfWidth: (width - Theme.gap) / 2

    implicitWidth: 292
    implicitHeight: 276

    TextLabel {
        objectName: "listeningReadingCalculatorLabel"
        width: skin.width
        text: skin.host.copy("listeningReadingCalculatorLabel")
        font: Theme.button
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    TextLabel {
        objectName: "listeningReadingCalculatorQuestionLabel"
        y: 22
        width: skin.width
        text: skin.host.copy("listeningReadingCalculatorQuestionLabel")
        font: Theme.note
        color: Theme.muted
    }

    Item {
        objectName: "calculateGroup"
        y: 64
        width: skin.width
        height: skin.height - y
        visible: !skin.showsResult

        TextLabel {
            objectName: "examTypeQuestionLabel"
            text: skin.host.copy("examTypeQuestionLabel")
            font: Theme.label
            color: Theme.muted
            wrapMode: Text.NoWrap
        }
        Row {
            objectName: "modelGroup"
            y: 20
            spacing: 24

            RadioButtonSkin {
                objectName: "acRadioButton"
                text: skin.host.copy("AC")
                textColor: skin.host.examTypeMissing ? Theme.wrong : Theme.ink
                checked: skin.host.examType === "Academic"
                onClicked: skin.host.examType = "Academic"
            }
            RadioButtonSkin {
                objectName: "gtRadioButton"
                text: skin.host.copy("GT")
                textColor: skin.host.examTypeMissing ? Theme.wrong : Theme.ink
                checked: skin.host.examType !== "" && skin.host.examType !== "Academic"
                onClicked: skin.host.examType = "GeneralTraining"
            }
        }

        ScoreInput {
            objectName: "listeningTextInput"
            y: 80
            caption: skin.host.copy("listeningInputLabel")
            iconName: "headset"
            iconColor: Theme.listeningExamPracticeColor
            text: skin.host.listeningText
            error: skin.host.listeningError
            onTextEdited: skin.host.listeningText = text
        }
        ScoreInput {
            objectName: "readingTextInput"
            x: skin.halfWidth + Theme.gap
            y: 80
            caption: skin.host.copy("readingInputLabel")
            iconName: "menu_book"
            iconColor: Theme.readingExamPracticeColor
            text: skin.host.readingText
            error: skin.host.readingError
            saysErrorOfOther: skin.host.listeningError !== ""
            onTextEdited: skin.host.readingText = text
        }
    }

    Item {
        objectName: "resultGroup"
        y: 64
        width: skin.width
        height: skin.height - y
        visible: skin.showsResult

        TextLabel {
            objectName: "estimateScoreLabel"
            width: skin.width
            text: skin.host.copy("estimateScoreLabel")
            font: Theme.label
            color: Theme.muted
        }
        BandTile {
            objectName: "resultListeningLabel"
            y: 28
            caption: skin.host.copy("listeningBandLabel")
            band: skin.host.listeningBand
            tint: Theme.listeningTint
            ink: Theme.listeningExamPracticeDarkColor
        }
        BandTile {
            objectName: "resultReadingLabel"
            x: skin.halfWidth + Theme.gap
            y: 28
            caption: skin.host.copy("readingBandLabel")
            band: skin.host.readingBand
            tint: Theme.readingTint
            ink: Theme.readingExamPracticeDarkColor
        }
    }

    PrimaryButton {
        objectName: skin.showsResult ? "resetCalculatorButton" : "calculateButton"
        y: skin.height - height
        width: skin.width
        text: skin.host.copy(skin.showsResult ? "resetCalculatorButton" : "calculateButton")
        onClicked: skin.showsResult ? skin.host.reset() : skin.host.calculate()
    }

    component ScoreInput: InputField {
        id: input

        property string caption
        property string iconName
        property color iconColor
        property string error
        // Both fields give the same message: when the other field already shows it, this one is only marked.
        property bool saysErrorOfOther: false

        width: skin.halfWidth
        topInset: 20
        topPadding: 20
        implicitHeight: 64
        label: caption
        invalid: error !== ""
        inputMethodHints: Qt.ImhDigitsOnly
        maximumLength: 3

        SkillCaption {
            text: input.caption
            iconName: input.iconName
            iconColor: input.iconColor
        }
        // The message runs under both fields, so that it has a line of its own above the button.
        TextLabel {
            objectName: "errorLabel"
            x: -input.x
            y: input.height + 4
            width: skin.width
            visible: input.error !== "" && !input.saysErrorOfOther
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            text: input.error
            font: Theme.typeStyle(13, Font.Normal)
            color: Theme.wrong
        }
    }

    component BandTile: Rectangle {
        id: tile

        property string caption
        property real band
        property color tint
        property color ink

        width: skin.halfWidth
        height: 112
        radius: Theme.buttonRadius
        color: tint
        Accessible.role: Accessible.StaticText
        Accessible.name: caption + " " + value.text

        TextLabel {
            x: Theme.gap
            y: Theme.gap
            width: tile.width - 2 * x
            text: tile.caption
            font: Theme.label
            color: tile.ink
            Accessible.ignored: true
        }
        TextLabel {
            id: value
            objectName: "bandLabel"
            x: Theme.gap
            y: 44
            text: isNaN(tile.band) ? "" : String(tile.band)
            font: Theme.display
            color: tile.ink
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }
}

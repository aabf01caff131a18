import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The plain look of a marking: the score and the counts as text, over the three ways on.
Column {
    id: skin

    required property MarkingView host

    padding: Theme.padding
    spacing: Theme.padding
    state: host.skinState
    states: [
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: Theme.disabledOpacity }
        },
        State { name: "normal" }
    ]

    Column {
        objectName: "content"
        spacing: Theme.smallGap

        TextLabel {
            text: skin.host.copy("markingOverallScore")
            font: Theme.subheading
            color: Theme.muted
        }
        TextLabel {
            objectName: "scoreText"
            text: skin.host.scoreText
            font: Theme.display
        }
        TextLabel {
            objectName: "countsText"
            text: skin.host.copy("markingCorrect") + " " + skin.host.correctCount + "   "
                  + skin.host.copy("markingWrong") + " " + skin.host.incorrectCount + "   "
                  + skin.host.copy("markingMissed") + " " + skin.host.missedCount
        }
    }

    Row {
        spacing: Theme.gap

        SecondaryButton {
            objectName: "tryAgainButton"
            text: skin.host.copy("tryAgainButton")
            onClicked: skin.host.tryAgain()
        }
        SecondaryButton {
            objectName: "seeAnswersButton"
            text: skin.host.copy("seeAnswersButton")
            onClicked: skin.host.seeAnswers()
        }
        PrimaryButton {
            objectName: "moveForwardButton"
            text: skin.host.copy("moveForwardButton")
            fill: Theme.courseColor(skin.host.courseClass, "ColorDark")
            onClicked: skin.host.moveForward()
        }
    }
}

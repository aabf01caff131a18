import QtQuick
import Bandwise.Framework
import Bandwise.Skins

Item {
    id: skin

    required property MarkingView host

    readonly property color bright: Theme.courseColor(host.courseClass, "Color")
    readonly property color dark: Theme.courseColor(host.courseClass, "ColorDark")
    readonly property color tint: Theme.courseColor(host.courseClass, "Tint")

    implicitWidth: 512
    implicitHeight: container.y + container.height + 28
    state: host.skinState
    states: [
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: Theme.disabledOpacity }
        },
        State { name: "normal" }
    ]

    component Disc: Rectangle {
        x: 404 - radius
        y: 176 - radius
        width: 2 * radius
        height: width
    }

    Rectangle {
        id: banner

        width: skin.width
        height: 120
        color: skin.dark
    }

    // The sunrise reaches up into the window's title bar.
    Item {
        anchors.bottom: banner.bottom
        width: skin.width
        height: 172
        clip: true

        Disc { radius: 150; color: Qt.alpha(skin.bright, 0.2) }
        Disc { radius: 116; color: Qt.alpha(skin.bright, 0.25) }
        Disc { radius: 82; color: Qt.alpha(skin.bright, 0.33) }
        Disc { radius: 52; color: Theme.sun }
        Picture {
            anchors.fill: parent
            path: "tolva/marking/markingSky.svg"
        }
    }

    TextLabel {
        x: Theme.padding
        y: 12
        text: skin.host.copy("markingOverallScore")
        color: skin.tint
    }
    TextLabel {
        objectName: "overallScore"
        x: 22
        y: 30
        text: skin.host.scoreText
        font: Theme.score
        color: Theme.card
    }

    Column {
        id: container

        x: Theme.padding
        y: banner.height + Theme.padding
        spacing: 22

        Row {
            spacing: 10

            MarkingCountBox {
                objectName: "correctGroup"
                count: skin.host.correctCount
                caption: skin.host.copy("markingCorrect")
                iconName: "check"
                ink: Theme.correct
                color: Theme.correctTint
            }
            MarkingCountBox {
                objectName: "incorrectGroup"
                count: skin.host.incorrectCount
                caption: skin.host.copy("markingWrong")
                iconName: "close"
                ink: Theme.wrong
                color: Theme.wrongTint
            }
            MarkingCountBox {
                objectName: "missedCount"
                count: skin.host.missedCount
                caption: skin.host.copy("markingMissed")
                iconName: "remove"
                ink: Theme.muted
                color: Qt.alpha(Theme.muted, 0.1)
            }
        }

        TextLabel {
            objectName: "secondTimeShownLabel"
            width: skin.width - 2 * Theme.padding
            visible: skin.host.secondTimeShown
            text: skin.host.copy("markingSecondTimeShown")
            font: Theme.note
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            spacing: 10

            MarkingBoxButtonSkin {
                objectName: "tryAgainButton"
                text: skin.host.copy("tryAgainButton")
                onClicked: skin.host.tryAgain()
            }
            MarkingBoxButtonSkin {
                objectName: "seeAnswersButton"
                text: skin.host.copy("seeAnswersButton")
                onClicked: skin.host.seeAnswers()
            }
            MarkingBoxButtonSkin {
                objectName: "moveForwardButton"
                text: skin.host.copy("moveForwardButton")
                fill: Theme.courseColor(skin.host.courseClass, "ExamPracticeColor")
                onClicked: skin.host.moveForward()
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: skin.width
        height: 6
        color: skin.bright
    }
}

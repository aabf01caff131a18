import QtQuick
import Bandwise.Framework
import Bandwise.Platform
import Bandwise.Skins

Rectangle {
    id: skin

    required property ExerciseView host

    // Only an exercise has the course's chrome around it: in every other state the page stands alone.
    property bool framed: false

    state: host.skinState === "disabled" ? "disabled" : host.currentState
    states: [
        State { name: "disabled" },
        State { name: "normal" },
        State {
            name: "exercise"
            PropertyChanges { target: skin; framed: true }
        },
        State { name: "other" },
        State { name: "loading" },
        State { name: "failed" }
    ]

    readonly property Item navigationContent: Row {
        objectName: "navigationContent"
        spacing: Theme.largeGap

        SecondaryButton {
            id: menuButton

            objectName: "backToMenuButton"
            horizontalPadding: 15
            text: skin.host.copy("exerciseBackToMenuButton")
            iconName: "arrow_back"
            onClicked: skin.host.backToMenu()
        }
        TextLabel {
            objectName: "exerciseTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: skin.width - menuButton.width - skin.actionContent.width - 2 * (Theme.pageMargin + Theme.largeGap)
            text: skin.host.details.exerciseTitle
            font: Theme.button
            color: skin.host.backgroundColorBottom
            wrapMode: Text.NoWrap
            elide: Text.ElideLeft
        }
    }

    readonly property Item actionContent: Row {
        objectName: "actionContent"
        spacing: Theme.smallGap

        SecondaryButton {
            objectName: "startAgainButton"
            visible: skin.host.startAgainShown
            text: skin.host.copy("exerciseStartAgainButton")
            iconName: "replay"
            onClicked: skin.host.startAgain()
        }
        PrimaryButton {
            objectName: "markingButton"
            visible: skin.host.markingShown
            text: skin.host.copy("exerciseMarkingButton")
            iconName: "done_all"
            fill: skin.host.backgroundColorBottom
            onClicked: skin.host.showMarking()
        }
        PrimaryButton {
            objectName: "feedbackButton"
            visible: skin.host.feedbackShown
            text: skin.host.copy("exerciseFeedbackButton")
            iconName: "comment"
            fill: skin.host.backgroundColorBottom
            onClicked: skin.host.askForFeedback()
        }
    }

    // The course's gradient covers the whole screen; where it is opaque, the card colour under it would only
    // cost the drawing of every pixel twice.
    readonly property bool groundCovered: framed && host.backgroundColorTop.a === 1 && host.backgroundColorBottom.a === 1

    color: groundCovered ? "transparent" : Theme.card

    Rectangle {
        objectName: "courseGround"
        anchors.fill: parent
        visible: skin.framed
        Ground.opaque: skin.groundCovered
        gradient: Gradient {
            GradientStop { position: 0; color: skin.host.backgroundColorTop }
            GradientStop { position: 1; color: skin.host.backgroundColorBottom }
        }
    }

    Rectangle {
        id: page

        objectName: "page"
        anchors.fill: parent
        anchors.margins: skin.framed ? Theme.pageMargin : 0
        anchors.bottomMargin: skin.framed ? Theme.touchSize + 2 * Theme.gap : 0
        // Only the rounded edge is blended with the course's ground: a ring as wide as the corners' radius,
        // whose inner edge is square. The inside, most of the screen's pixels, is an opaque rectangle, which
        // a renderer draws without reading what lies under it and which hides the ground there.
        radius: Theme.cardRadius
        color: "transparent"
        border.width: radius
        border.color: Theme.card

        Rectangle {
            objectName: "pageInside"
            anchors.fill: parent
            anchors.margins: page.radius
            color: Theme.card
        }

        DynamicView {
            objectName: "dynamicView"
            anchors.fill: parent
            anchors.topMargin: skin.framed ? page.radius : 0
            anchors.bottomMargin: skin.framed ? page.radius / 2 : 0
            anchors.leftMargin: skin.framed ? 4 : 0
            anchors.rightMargin: skin.framed ? 4 : 0
        }

        BinderRings {
            x: 60
            visible: skin.framed
            holeColor: skin.host.backgroundColorTop
            ringColor: skin.host.backgroundColorBottom
        }
        BinderRings {
            x: page.width - 108
            visible: skin.framed
            holeColor: skin.host.backgroundColorTop
            ringColor: skin.host.backgroundColorBottom
        }
    }

    PrimaryButton {
        objectName: "backButton"
        x: Theme.pageMargin
        y: skin.height - height - Theme.gap
        width: 128
        visible: skin.framed
        text: skin.host.copy("exerciseBackButton")
        iconName: "chevron_left"
        fill: "transparent"
        pressedFill: Theme.modalCover
        borderColor: Theme.card
        onClicked: skin.host.goBack()
    }
    PrimaryButton {
        objectName: "forwardButton"
        x: skin.width - width - Theme.pageMargin
        y: skin.height - height - Theme.gap
        width: 128
        visible: skin.framed
        text: skin.host.copy("exerciseForwardButton")
        iconName: "chevron_right"
        iconTrails: true
        fill: Theme.card
        textColor: skin.host.backgroundColorBottom
        onClicked: skin.host.goForward()
    }

    BusySpinner {
        anchors.centerIn: parent
        visible: skin.state === "loading"
    }
    EmptyState {
        anchors.centerIn: parent
        visible: skin.state === "failed"
        picture: "tolvakite/assets/noNetwork.svg"
        heading: skin.host.copy("exerciseNotLoadedHeading")
        sentence: skin.host.copy("exerciseNotLoadedMessage")
    }
}

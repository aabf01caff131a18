pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.App
import Bandwise.Framework
import Bandwise.Skins

// From the bands of the four skills to the overall band.
Item {
    id: skin

    required property OverallScoreCalculator host
    readonly property bool showsResult: host.currentState === "result"
    readonly property real halfWidth: (width - Theme.gap) / 2

    implicitWidth: 292
    implicitHeight: 276

    TextLabel {
        objectName: "OverallScoreCalculatorLabel"
        width: skin.width
        text: skin.host.copy("OverallScoreCalculatorLabel")
        font: Theme.button
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    TextLabel {
        objectName: "overallScoreCalculatorQuestionLabel"
        y: 22
        width: skin.width
        text: skin.host.copy("overallScoreCalculatorQuestionLabel")
        font: Theme.note
        color: Theme.muted
    }

    Grid {
        objectName: "calculateGroup"
        y: 64
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: 16
        visible: !skin.showsResult

        BandChooser {
            objectName: "listeningDropDownList"
            skill: 0
            caption: skin.host.copy("Listening")
            iconName: "headset"
            iconColor: Theme.listeningExamPracticeColor
        }
        BandChooser {
            objectName: "readingSpinnerDropDownList"
            skill: 1
            caption: skin.host.copy("Reading")
            iconName: "menu_book"
            iconColor: Theme.readingExamPracticeColor
        }
        BandChooser {
            objectName: "speakingSpinnerDropDownList"
            skill: 2
            caption: skin.host.copy("Speaking")
            iconName: "forum"
            iconColor: Theme.speakingExamPracticeColor
        }
        BandChooser {
            objectName: "writingSpinnerDropDownList"
            skill: 3
            caption: skin.host.copy("Writing")
            iconName: "edit"
            iconColor: Theme.writingExamPracticeColor
        }
    }

    Rectangle {
        objectName: "resultGroup"
        y: 64
        width: skin.width
        height: 144
        radius: Theme.buttonRadius
        color: Theme.mist
        visible: skin.showsResult
        Accessible.role: Accessible.StaticText
        Accessible.name: yourScore.text + " " + result.text

        TextLabel {
            id: yourScore
            objectName: "yourScoreLabel"
            x: Theme.largeGap
            y: Theme.largeGap
            width: parent.width - 2 * x
            text: skin.host.copy("overallBandResultLabel")
            font: Theme.label
            color: Theme.navy
            Accessible.ignored: true
        }
        TextLabel {
            id: result
            objectName: "resultLabel"
            x: Theme.largeGap
            y: 48
            text: isNaN(skin.host.result) ? "" : String(skin.host.result)
            font: Theme.score
            color: Theme.navy
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }

    PrimaryButton {
        objectName: skin.showsResult ? "resetCalculatorButton" : "calculateButton"
        y: skin.height - height
        width: skin.width
        text: skin.host.copy(skin.showsResult ? "resetCalculatorButton" : "calculateButton")
        onClicked: skin.showsResult ? skin.host.reset() : skin.host.calculate()
    }

    component BandChooser: Item {
        id: chooser

        property int skill
        property alias caption: label.text
        property alias iconName: label.iconName
        property alias iconColor: label.iconColor

        width: skin.halfWidth
        height: 64

        SkillCaption {
            id: label
        }
        SpinnerDropDownList {
            id: box

            objectName: chooser.objectName + "Box"
            y: 20
            width: chooser.width
            height: Theme.touchSize
            items: skin.host.bands
            Accessible.name: label.text
            Component.onCompleted: selectedIndex = skin.host.choices[chooser.skill]
            onChange: skin.host.choose(chooser.skill, selectedIndex)
        }
        // The wheel sets the list's choice itself, so the calculator's is handed over, not bound.
        Connections {
            target: skin.host

            function onChoicesChanged() {
                box.selectedIndex = skin.host.choices[chooser.skill];
            }
        }
    }
}

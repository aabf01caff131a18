pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The time and the buttons in one row; below them the sections, as a slider or as bars, with their tips.
Rectangle {
    id: skin

    required property TimerComponent host
    readonly property bool idle: host.currentState === "startState"
    readonly property bool editable: idle && !host.isTimeFixed
    readonly property bool underWay: host.currentState === "pauseState" || host.currentState === "resumeState"
    readonly property font timeFont: Theme.typeStyle(host.textSize, Font.Bold)

    implicitWidth: host.timerWidth
    implicitHeight: 122
    radius: Theme.buttonRadius
    color: Theme.paper

    component TimeField: InputField {
        width: 48
        height: Theme.touchSize
        leftPadding: 2
        rightPadding: 2
        horizontalAlignment: TextInput.AlignHCenter
        font: skin.timeFont
        color: skin.host.timeTextColor
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /\d{0,3}/ }
        onEditingFinished: skin.host.commitTypedTime()
    }
    component TimeLabel: TextLabel {
        height: Theme.touchSize
        verticalAlignment: Text.AlignVCenter
        font: skin.timeFont
        color: skin.host.timeTextColor
    }

    Row {
        x: 10
        y: Theme.smallGap
        spacing: 4

        Icon {
            width: 32
            height: Theme.touchSize
            name: "timer"
            color: skin.host.timeTextColor
        }
        TimeField {
            objectName: "hoursTextInput"
            visible: skin.editable
            label: skin.host.copy("timerHours")
            text: skin.host.hoursText
            onTextEdited: skin.host.hoursText = text
        }
        TimeLabel {
            objectName: "staticTimeLabel"
            visible: skin.editable
            text: ":"
        }
        TimeField {
            objectName: "minsTextInput"
            visible: skin.editable
            label: skin.host.copy("timerMinutes")
            text: skin.host.minsText
            onTextEdited: skin.host.minsText = text
        }
        TimeLabel {
            objectName: "secondsTextLabel"
            visible: skin.editable
            text: ": " + skin.host.secondsText
        }
        TimeLabel {
            objectName: "totalTimeLabel"
            visible: !skin.editable
            text: skin.host.totalTimeLabelText
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: Theme.smallGap
        spacing: Theme.smallGap

        TimerButtonSkin {
            objectName: "resetButton"
            timer: skin.host
            visible: skin.editable
            onClicked: skin.host.reset()
        }
        TimerStartButtonSkin {
            timer: skin.host
            visible: skin.idle && !skin.host.isNoPause
        }
        TimerStopButtonSkin {
            timer: skin.host
            visible: skin.underWay && !skin.host.isNoPause
        }
        TimerPauseButtonSkin {
            timer: skin.host
            visible: skin.host.currentState === "pauseState" && !skin.host.isNoPause
        }
        TimerResumeButtonSkin {
            timer: skin.host
            visible: skin.host.currentState === "resumeState" && !skin.host.isNoPause
        }
        TimerResetCompleteButtonSkin {
            timer: skin.host
            visible: skin.host.currentState === "completeState" && !skin.host.isNoPause
        }
    }

    Item {
        id: session

        objectName: "timerSessionGroup"
        x: 10
        y: 64
        width: skin.host.sliderWidth
        height: skin.host.sliderHeight

        TimerSlider {
            objectName: "timerSlider"
            anchors.fill: parent
            visible: skin.editable
            timer: skin.host
        }

        Repeater {
            model: skin.host.sections

            // A section's bar, whose pale cover draws back as its time passes.
            Item {
                id: section

                required property var modelData
                required property int index
                readonly property real pixelsPerSecond: session.width / Math.max(1, skin.host.totalTime)
                readonly property color color: [skin.host.progressLeftColor, skin.host.progressMidColor, skin.host.progressRightColor][index]

                Rectangle {
                    id: bar

                    objectName: ["planningBar", "writingBar", "proofreadingBar"][section.index]
                    x: section.modelData.start * section.pixelsPerSecond
                    width: Math.max(0, section.modelData.end * section.pixelsPerSecond - x - 1)
                    height: session.height - 4
                    visible: !skin.editable
                    radius: 4
                    color: Qt.tint(section.color, Qt.alpha(Theme.card, 0.7))

                    Rectangle {
                        width: cover.x
                        height: bar.height
                        radius: bar.radius
                        color: section.color
                    }
                    Item {
                        id: cover

                        objectName: ["first", "mid", "last"][section.index] + "ProgressCoverRect"
                        anchors.right: parent.right
                        width: Math.max(0, Math.min(bar.width, (section.modelData.end - skin.host.elapsed) * section.pixelsPerSecond))
                        height: bar.height
                    }
                }
                TextLabel {
                    objectName: ["first", "mid", "last"][section.index] + "TipLabel"
                    x: section.modelData.tipX
                    y: session.height + 3
                    width: (skin.host.sections[section.index + 1]?.tipX ?? session.width) - x
                    text: section.modelData.tip
                    font: Theme.typeStyle(12, Font.Normal)
                    color: Theme.muted
                    // A tip keeps its name and time on one line, a little smaller where its section is short.
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    height: 16
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }
}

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
    readonly property font tipFont: Theme.typeStyle(12, Font.Normal)
    readonly property font runningTipFont: Theme.typeStyle(12, Font.Bold)
    // The section whose time is passing, or -1 while the timer does not count.
    readonly property int runningSection: {
        if (!underWay)
            return -1;
        const sections = host.sections;
        for (let i = 0; i < sections.length; ++i) {
            if (host.elapsed < sections[i].end)
                return i;
        }
        return sections.length - 1;
    }
    readonly property var tipPlaces: placeTips(host.sections, host.sliderWidth)

    // Where each tip stands: at the place the timer gives it, pushed right where the tip before would run
    // into it and back left where the row ends, so that the tips never touch. A row too narrow for the tips
    // on one line takes them on two, the section's name above its time.
    function placeTips(sections: var, row: real): var {
        const gap = 8;
        const measure = (text, lines) => {
            if (lines === 1)
                return Math.ceil(tipMetrics.advanceWidth(text));
            const parts = text.split(" ");
            const time = parts.length > 1 ? parts.pop() : "";
            return Math.ceil(Math.max(tipMetrics.advanceWidth(parts.join(" ")), tipMetrics.advanceWidth(time)));
        };
        for (const lines of [1, 2]) {
            const places = sections.map(section => ({ x: section.tipX, width: measure(section.tip, lines), lines: lines }));
            for (let i = 1; i < places.length; ++i)
                places[i].x = Math.max(places[i].x, places[i - 1].x + places[i - 1].width + gap);
            for (let i = places.length - 1; i >= 0; --i) {
                const end = i === places.length - 1 ? row : places[i + 1].x - gap;
                places[i].x = Math.max(0, Math.min(places[i].x, end - places[i].width));
            }
            const fits = places.every((place, i) => i === places.length - 1 || place.x + place.width + gap <= places[i + 1].x + 0.5);
            if (fits && places.every(place => place.x + place.width <= row + 0.5))
                return places;
        }
        // Even two lines do not fit: each tip shares the row evenly.
        const share = row / Math.max(1, sections.length);
        return sections.map((section, i) => ({ x: i * share, width: share - gap, lines: 2 }));
    }

    FontMetrics {
        id: tipMetrics

        font: skin.runningTipFont
    }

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
    // A bar whose left and right ends are rounded apart, where they are the ends of the row.
    component SectionShape: Item {
        id: shape

        property real leftRadius
        property real rightRadius
        property color color
        readonly property real radius: Math.max(leftRadius, rightRadius)

        clip: true

        Rectangle {
            x: shape.leftRadius > 0 ? 0 : -shape.radius
            width: shape.width - x + (shape.rightRadius > 0 ? 0 : shape.radius)
            height: shape.height
            radius: shape.radius
            color: shape.color
        }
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

        // The row of section bars, each as wide as the timer works out at the start, behind their tips.
        Rectangle {
            objectName: "progressBar"
            width: session.width
            height: session.height - 4
            visible: !skin.editable
            radius: 4
            color: Theme.hairline
        }
        Item {
            id: barGroup

            objectName: "progressBarGroup"
            width: session.width
            height: session.height - 4
            visible: !skin.editable

            Repeater {
                id: bars

                model: skin.host.sections

                // A section's bar, whose pale cover draws back as its time passes.
                SectionShape {
                    id: bar

                    required property var modelData
                    required property int index
                    readonly property var shares: [skin.host.firstRectPercentWidth, skin.host.midRectPercentWidth, skin.host.lastRectPercentWidth]
                    readonly property real pixelsPerSecond: session.width / Math.max(1, skin.host.totalTime)
                    readonly property color sectionColor: [skin.host.progressLeftColor, skin.host.progressMidColor, skin.host.progressRightColor][index]

                    objectName: ["planningBar", "writingBar", "proofreadingBar"][index]
                    x: shares.slice(0, index).reduce((sum, share) => sum + share, 0) * session.width / 100
                    width: Math.max(0, shares[index] * session.width / 100 - 1)
                    height: barGroup.height
                    leftRadius: [4, skin.host.secondLeftRadius, 0][index]
                    rightRadius: [skin.host.firstRightRadius, skin.host.secondRightRadius, 4][index]
                    color: Qt.tint(sectionColor, Qt.alpha(Theme.card, 0.7))

                    SectionShape {
                        width: cover.x
                        height: bar.height
                        leftRadius: bar.leftRadius
                        rightRadius: width >= bar.width ? bar.rightRadius : 0
                        color: bar.sectionColor
                    }
                    Item {
                        id: cover

                        objectName: ["first", "mid", "last"][bar.index] + "ProgressCoverRect"
                        anchors.right: parent.right
                        width: Math.max(0, Math.min(bar.width, (bar.modelData.end - skin.host.elapsed) * bar.pixelsPerSecond))
                        height: bar.height
                    }
                }
            }
        }
        Item {
            objectName: "tipLabelGroup"
            y: session.height + 3
            width: session.width

            Repeater {
                model: skin.host.sections

                TextLabel {
                    required property var modelData
                    required property int index
                    readonly property var place: skin.tipPlaces[index] ?? { x: 0, width: 0, lines: 1 }
                    readonly property bool running: skin.runningSection === index

                    objectName: ["first", "mid", "last"][index] + "TipLabel"
                    x: place.x
                    width: place.width
                    text: modelData.tip
                    font: running ? skin.runningTipFont : skin.tipFont
                    color: running ? skin.host.timeTextColor : Theme.muted
                    // Each tip keeps to the room the row gives it: one line where that fits, else its name
                    // above its time, and only as a last resort cut short.
                    wrapMode: place.lines > 1 ? Text.WordWrap : Text.NoWrap
                    maximumLineCount: place.lines
                    lineHeight: 0.95
                    elide: Text.ElideRight
                    Accessible.name: running ? skin.host.copy("timerRunningSection", { section: text }) : text
                }
            }
        }
    }

    // The timer lies flat on its card, as the look has it: no shadow to draw.
    Item {
        objectName: "dropShadowFilter"
    }
}

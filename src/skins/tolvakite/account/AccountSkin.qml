pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.App
import Bandwise.Platform
import Bandwise.Skins

// The countdown banner over three cards: the learner and their test date, the calculators, the guides.
// A learner without an account of their own gets the calculators alone.
Scroller {
    id: skin

    required property AccountView host
    readonly property bool anonymous: host.currentState === "fullVersion_anonymous"
    // What a page taller than the cards has to spare, given to the middle row so that the guides end one
    // gap above the page's bottom, as the banner begins one gap below its top.
    readonly property real slack: anonymous ? 0 : Math.max(0, height - 4 * Theme.gap - banner.height - 344 - guides.height)

    contentHeight: Math.max(height, 640)
    interactive: contentHeight > height

    Rectangle {
        id: banner

        x: Theme.pageMargin
        y: Theme.gap
        width: skin.width - 2 * x
        height: 96
        radius: Theme.cardRadius
        color: Theme.navy
        clip: true

        Picture {
            x: Math.round(banner.width * 0.494 - width / 2)
            width: 260
            height: 96
            path: "tolvakite/account/assets/countdownSun.svg"
        }
        TextLabel {
            objectName: "countdownHeadingLabel"
            x: Theme.pageMargin
            y: Theme.pageMargin
            width: banner.width * 0.38
            text: skin.host.copy("countdownHeadingLabel")
            font: Theme.heading
            color: Theme.card
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        TextLabel {
            objectName: "countdownLabel"
            x: Theme.pageMargin
            y: 52
            width: banner.width * 0.38
            text: skin.host.countdownText
            font: Theme.typeStyle(15, Font.Normal)
            color: Theme.textOnNavy
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        CountdownDisplay {
            objectName: "countdownDisplay"
            x: banner.width - width - Theme.gap
            y: Theme.gap
            targetDate: skin.host.examDate
        }
    }

    Card {
        id: details

        objectName: "detailsGroup"
        x: Theme.pageMargin
        y: banner.y + banner.height + Theme.gap
        width: 306
        height: 344 + skin.slack
        visible: !skin.anonymous

        Caption { objectName: "registeredNameLabel"; x: Theme.largeGap; y: 18; text: skin.host.copy("registeredNameLabel") }
        Detail { objectName: "fullNameLabel"; y: 35; text: skin.host.fullName }
        Caption { objectName: "emailLabel"; x: Theme.largeGap; y: 68; text: skin.host.copy("emailLabel") }
        Detail { objectName: "emailValueLabel"; y: 85; text: skin.host.email }
        Caption { objectName: "accountStartDateLabel"; x: Theme.largeGap; y: 118; text: skin.host.copy("accountStartDateLabel") }
        Detail { objectName: "startDateLabel"; y: 135; text: skin.host.startDateText }

        Rectangle {
            x: Theme.largeGap
            y: 172
            width: details.width - 2 * x
            height: 1
            color: Theme.hairline
        }

        Caption { objectName: "dateLabel"; x: Theme.largeGap; y: 185; text: skin.host.copy("testDateLabel") }
        DateField {
            objectName: "examDateField"
            x: Theme.largeGap
            y: 205
            width: details.width - 2 * x
            height: Theme.touchSize
            text: skin.host.examDayText
            monthNames: skin.host.copyList("monthNames")
            weekdayNames: skin.host.copyList("weekdayNames")
            monthTitlePattern: skin.host.copy("monthTitleLabel")
            previousMonthLabel: skin.host.copy("previousMonthLabel")
            nextMonthLabel: skin.host.copy("nextMonthLabel")
            Accessible.name: skin.host.copy("testDateLabel")
            onChange: skin.host.examDateFieldChanged()
        }

        Caption { objectName: "hourLabel"; x: Theme.largeGap; y: 262; text: skin.host.copy("hourLabel") }
        NumberStepper {
            objectName: "examHours"
            x: Theme.largeGap
            y: 282
            from: 0
            to: 23
            value: skin.host.examHour
            label: skin.host.copy("hourLabel")
            onValueModified: hour => skin.host.setExamHour(hour)
        }
        Caption { objectName: "minuteLabel"; x: 156; y: 262; text: skin.host.copy("minuteLabel") }
        NumberStepper {
            objectName: "examMinutes"
            x: 156
            y: 282
            from: 0
            to: 59
            value: skin.host.examMinute
            label: skin.host.copy("minuteLabel")
            onValueModified: minute => skin.host.setExamMinute(minute)
        }
    }

    Card {
        id: calculators

        objectName: "calculatorGroup"
        x: skin.anonymous ? Theme.pageMargin : details.x + details.width + Theme.gap
        y: details.y
        width: skin.width - x - Theme.pageMargin
        height: 344 + skin.slack

        TextLabel {
            objectName: "calculatorLabel"
            x: Theme.pageMargin
            y: 14
            text: skin.host.copy("calculatorLabel")
            font: Theme.subheading
            wrapMode: Text.NoWrap
        }
        ListeningReadingScoreCalculator {
            objectName: "listeningReadingScoreCalculator"
            x: Theme.pageMargin
            y: 50
            width: (calculators.width - 3 * Theme.pageMargin - 1) / 2
            height: 276
        }
        Rectangle {
            x: calculators.width / 2
            y: 52
            width: 1
            height: 274 + skin.slack
            color: Theme.hairline
        }
        OverallScoreCalculator {
            objectName: "overallScoreCalculator"
            x: calculators.width / 2 + Theme.pageMargin
            y: 50
            width: (calculators.width - 3 * Theme.pageMargin - 1) / 2
            height: 276
            isPlatformTablet: true
        }
    }

    Card {
        id: guides

        objectName: "studyGuideGroup"
        x: Theme.pageMargin
        y: calculators.y + calculators.height + Theme.gap
        width: skin.width - 2 * x
        height: 152
        visible: !skin.anonymous

        TextLabel {
            objectName: "studyGuideLabel"
            x: Theme.largeGap
            y: 12
            text: skin.host.copy("studyGuideLabel")
            font: Theme.subheading
            wrapMode: Text.NoWrap
        }
        Row {
            id: guideList

            readonly property int count: 6

            objectName: "studyGuideList"
            x: Theme.largeGap
            y: 44
            // The guides share the room up to the planner, however wide the page.
            width: planner.x - 17 - Theme.largeGap - x
            spacing: 8

            Repeater {
                model: guideList.count

                StudyGuideButton {
                    required property int index

                    width: Math.max(implicitWidth, Math.floor((guideList.width - (guideList.count - 1) * guideList.spacing) / guideList.count))
                    objectName: "studyGuide" + (index + 1)
                    itemIndex: index
                    label: skin.host.copy("studyGuideLabel" + (index + 1))
                    linkSource: skin.host.copyLink("studyGuideLink" + (index + 1))
                }
            }
        }
        Rectangle {
            x: planner.x - 17
            y: 16
            width: 1
            height: 120
            color: Theme.hairline
        }
        Picture {
            id: planner
            x: guides.width - 283
            y: 16
            width: 64
            height: 64
            path: "tolva/home/assets/studyPlanner.svg"
        }
        TextLabel {
            objectName: "studyPlannerCaptionLabel"
            x: planner.x + 78
            y: 14
            width: guides.width - x - Theme.largeGap
            text: skin.host.copy("studyPlannerCaptionLabel")
            font: Theme.subheading
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        TextLabel {
            objectName: "studyPalnnerDescriptionLabel"
            x: planner.x + 78
            y: 40
            width: guides.width - x - Theme.largeGap
            text: skin.host.copy("studyPalnnerDescriptionLabel")
            font: Theme.note
            color: Theme.muted
            lineHeight: 1.2
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        SecondaryButton {
            objectName: "studyPlannerDownloadButton"
            x: planner.x
            y: 92
            width: guides.width - x - Theme.largeGap
            text: skin.host.copy("studyPlannerDownloadButton")
            iconName: "get_app"
            onClicked: skin.host.openStudyPlanner()
        }
    }

    component Caption: TextLabel {
        font: Theme.label
        color: Theme.muted
        wrapMode: Text.NoWrap
    }
    component Detail: TextLabel {
        x: Theme.largeGap
        width: details.width - 2 * x
        font: Theme.button
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.App
import Bandwise.Skins

Item {
    id: skin

    required property ExamPracticeZoneSectionView host
    readonly property bool speaking: host.courseClass === "speaking"
    readonly property bool empty: host.pages.length === 0

    component SectionTimer: CourseTimer {
        objectName: courseClass + "Timer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.largeGap
        visible: skin.host.courseClass === courseClass && !skin.empty
        isPlatformTablet: skin.host.isPlatformTablet
        contentPath: skin.host.contentPath
        timerSectionLabels: skin.host.copyList(courseClass + "TimerSections")
        audios: ["", "media/timer-" + courseClass + ".mp3", "media/timer-end.mp3"]
    }

    Item {
        anchors.fill: parent
        visible: !skin.speaking

        ZoneSectionHead {
            id: bars

            width: skin.width
            courseClass: skin.host.courseClass
            headingName: "examZoneLabel"
            heading: skin.host.copy(headingName)
            instructionName: "examZoneInstructionLabel"
            instruction: skin.host.examZoneInstructionText
            instructionFontSize: skin.host.instructionFontSize
        }

        TestPager {
            anchors.horizontalCenter: parent.horizontalCenter
            y: bars.height
            height: (readingTimer.visible || writingTimer.visible ? readingTimer.y : skin.height - Theme.smallGap) - y
            texts: skin.host
            model: skin.host.pages
            firstPage: skin.host.pageToScroll
            arrowsLocked: skin.host.isPagingLocked
            onScrolled: skin.host.stopAllAudio()

            delegate: ExamPracticePageRenderer {
                section: skin.host
            }
        }

        SectionTimer {
            id: readingTimer

            courseClass: "reading"
            timerTotalTime: ["240", "780", "180"]
        }
        SectionTimer {
            id: writingTimer

            courseClass: "writing"
            timerTotalTime: ["420", "1680", "300"]
        }

        EmptyState {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: bars.height / 2
            width: 360
            visible: skin.empty
            picture: "assets/sunrise.svg"
            heading: skin.host.copy("examZoneNoTestHeading")
            sentenceName: "examZoneNoTestLabel"
            sentence: skin.host.copy(sentenceName, { courseClass: skin.host.courseClass })
            sentenceFont: Theme.typeStyle(skin.host.instructionFontSize, Font.Normal)
        }
    }

    SpeakingTestView {
        objectName: "speakingTestView"
        anchors.fill: parent
        visible: skin.speaking
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.App
import Bandwise.Skins

// The cards; during a test, the timer and a line that says what to do now stand below the started one.
Item {
    id: skin

    required property SpeakingTestView host
    readonly property bool testing: host.currentState === "testState"
    // What the recorder group shows.
    default property alias recorder: recorderGroup.data

    TestPager {
        id: pager

        anchors.horizontalCenter: parent.horizontalCenter
        height: !skin.testing ? skin.height - Theme.smallGap
              : !skin.host.isReflectionShow ? timerGroup.y
              : recorderGroup.visible ? actionGroup.y : skin.height - Theme.smallGap
        texts: skin.host
        model: skin.host.cards
        firstPage: skin.host.pageToScroll
        swipeEnabled: !skin.testing
        controlsVisible: !skin.testing

        delegate: SpeakingTestCardRenderer {
            screen: skin.host
        }
    }
    Binding {
        target: skin.host
        property: "selectedPageNumber"
        value: pager.page
    }

    Item {
        id: timerGroup

        objectName: "timerGroup"
        y: actionGroup.y - height - Theme.smallGap
        width: skin.width
        height: timer.height
        visible: skin.testing && !skin.host.isReflectionShow

        CourseTimer {
            id: timer

            objectName: "timer"
            anchors.horizontalCenter: parent.horizontalCenter
            courseClass: "speaking"
            isPlatformTablet: skin.host.isPlatformTablet
            isTimerAutoControl: true
            isTimeFixed: true
            isNoPause: true
            timerTotalTime: ["60", "120"]
            timerSectionLabels: skin.host.copyList("speakingTimerSections")
            contentPath: skin.host.contentPath
            audios: ["media/speaking-plan.mp3", "media/speaking-begin.mp3", "media/speaking-end.mp3"]
        }
        SecondaryButton {
            objectName: "exitSpeakingButton"
            x: timer.x + timer.width - width - 10
            y: Theme.smallGap
            fill: Theme.card
            borderColor: Theme.hairline
            iconName: "close"
            text: skin.host.copy("exitSpeakingButton")
            onClicked: skin.host.isExitSpeaking = true
        }
    }

    Item {
        id: actionGroup

        objectName: "actionGroup"
        x: timer.x
        y: skin.height - height - Theme.gap
        width: timer.width
        height: 52
        visible: skin.testing

        component Action: TextLabel {
            anchors.fill: parent
            text: skin.host.copy(objectName)
            font: Theme.subheading
            color: Theme.speakingColorDark
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Item {
            objectName: "actionTextGroup"
            anchors.fill: parent

            Action { objectName: "planningLabel"; visible: skin.host.phase === SpeakingTestView.Planning }
            Action { objectName: "recordingLabel"; visible: skin.host.phase === SpeakingTestView.Speaking && !skin.host.isRecordEnabled }
            Action { objectName: "completeLabel"; visible: skin.host.phase === SpeakingTestView.Complete }
        }
        Item {
            id: recorderGroup

            objectName: "recorderGroup"
            anchors.fill: parent
            visible: skin.host.isRecordEnabled && (skin.host.isReflectionShow || skin.host.phase === SpeakingTestView.Speaking)
        }
    }
}

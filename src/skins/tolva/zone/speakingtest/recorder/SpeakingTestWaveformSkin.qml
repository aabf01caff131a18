import QtQuick
import QtQuick.Layouts
import Bandwise.Framework
import Bandwise.Skins

// One row: a level meter while the learner speaks, and afterwards the means to listen back. Before the
// control has a look of its own, in "normal" and "disabled", it offers only stop and new.
Item {
    id: skin

    required property WaveformView host
    readonly property bool recordLook: host.currentState.startsWith("record_")
    readonly property bool playbackLook: host.currentState.startsWith("playback_")
    readonly property bool playable: host.transportEnabled && host.scrubMaximum > 0

    RowLayout {
        anchors.fill: parent
        spacing: 4

        RecorderButtonSkin {
            id: recordButton

            visible: skin.recordLook
            text: skin.host.copy("recorderRecord")
            onClicked: skin.host.record()
        }
        RecordingHintButton {
            visible: skin.recordLook
            text: skin.host.copy("recordingHint")
        }
        SpeakingRecorderButton {
            objectName: skin.host.offersPause ? "pauseButton" : "playButton"
            visible: skin.playbackLook
            enabled: skin.playable
            iconName: skin.host.offersPause ? "pause" : "play_arrow"
            text: skin.host.copy(skin.host.offersPause ? "recorderPauseToolTip" : "recorderPlayToolTip")
            onClicked: skin.host.offersPause ? skin.host.pause() : skin.host.play()
        }
        SpeakingRecorderButton {
            objectName: "stopButton"
            visible: !skin.recordLook
            enabled: !skin.playbackLook || skin.playable
            iconName: "stop"
            text: skin.host.copy("recorderStopToolTip")
            onClicked: skin.host.stop()
        }
        ScrubBarSkin {
            objectName: "scrubBar"
            visible: skin.playbackLook
            enabled: skin.playable
            Layout.fillWidth: true
            Layout.leftMargin: Theme.smallGap
            Layout.rightMargin: Theme.smallGap
            to: skin.host.scrubMaximum
            value: skin.host.scrubValue
            tipText: skin.host.scrubText(value)
            Accessible.name: skin.host.copy("recorderPosition")
            onMoved: skin.host.seek(value)
        }
        SpeakingRecorderButton {
            objectName: "saveButton"
            visible: skin.playbackLook && !skin.host.isPlatformiPad
            enabled: skin.playable
            iconName: "save_alt"
            text: toolTip
            toolTip: skin.host.copy("recorderSaveToolTip")
            onClicked: skin.host.saveMp3()
        }
        SpeakingRecorderButton {
            objectName: "newButton"
            enabled: skin.host.transportEnabled && (!skin.playbackLook || skin.host.scrubMaximum > 0)
            iconName: "delete_outline"
            text: toolTip
            toolTip: skin.host.copy("recorderNewToolTip")
            onClicked: skin.host.newWave()
        }
        Item {
            id: meterArea

            Layout.fillWidth: true
            visible: !skin.playbackLook
            implicitHeight: 12

            HorizontalLevelMeter {
                objectName: "levelMeter"
                anchors.centerIn: parent
                visible: skin.recordLook
                width: meterArea.height
                height: meterArea.width
                rotation: 90
            }
        }
    }

    NumberAnimation {
        objectName: "recordButtonFade"
        target: recordButton
        property: "opacity"
        from: 0
        to: 1
        duration: 600
        running: true
    }

    SavedNotice {
        anchors.centerIn: parent
        host: skin.host
    }
}

import QtQuick
import QtQuick.Layouts
import Bandwise.Framework
import Bandwise.Skins

// One row: a level meter while the learner speaks, and afterwards the means to listen back.
Item {
    id: skin

    required property WaveformView host

    RowLayout {
        anchors.fill: parent
        visible: skin.host.hasRecordLook
        spacing: 4

        RecorderButtonSkin {
            id: recordButton

            text: skin.host.copy("recorderRecord")
            onClicked: skin.host.record()
        }
        RecordingHintButton {
            text: skin.host.copy("recordingHint")
        }
        Item {
            id: meterArea

            Layout.fillWidth: true
            implicitHeight: 12

            HorizontalLevelMeter {
                objectName: "levelMeter"
                anchors.centerIn: parent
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

    RowLayout {
        anchors.fill: parent
        visible: !skin.host.hasRecordLook
        enabled: skin.host.transportEnabled && skin.host.scrubMaximum > 0
        spacing: 4

        SpeakingRecorderButton {
            objectName: skin.host.offersPause ? "pauseButton" : "playButton"
            iconName: skin.host.offersPause ? "pause" : "play_arrow"
            text: skin.host.copy(skin.host.offersPause ? "recorderPauseToolTip" : "recorderPlayToolTip")
            onClicked: skin.host.offersPause ? skin.host.pause() : skin.host.play()
        }
        SpeakingRecorderButton {
            objectName: "stopButton"
            iconName: "stop"
            text: skin.host.copy("recorderStopToolTip")
            onClicked: skin.host.stop()
        }
        ScrubBarSkin {
            objectName: "scrubBar"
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
            visible: !skin.host.isPlatformiPad
            iconName: "save_alt"
            text: toolTip
            toolTip: skin.host.copy("recorderSaveToolTip")
            onClicked: skin.host.saveMp3()
        }
        SpeakingRecorderButton {
            objectName: "newButton"
            iconName: "delete_outline"
            text: toolTip
            toolTip: skin.host.copy("recorderNewToolTip")
            onClicked: skin.host.newWave()
        }
    }

    SavedNotice {
        anchors.centerIn: parent
        host: skin.host
    }
}

import QtQuick
import QtQuick.Layouts
import Bandwise.Framework
import Bandwise.Platform
import Bandwise.Skins

Item {
    id: skin

    required property WaveformView host
    readonly property bool full: !host.minimized

    implicitWidth: full ? 660 : 555
    implicitHeight: full ? 200 : 28

    WaveformViewBackground {
        anchors.fill: parent
        visible: skin.full
        tint: skin.host.hasRecordLook ? Theme.speakingTint : Theme.mist
    }

    Slot {
        id: display

        objectName: "contentGroup"
        x: Theme.largeGap
        y: 10
        width: skin.width - 106
        height: 128
        visible: skin.full
        item: skin.host.waveformRenderer
    }
    VerticalSliderSkin {
        objectName: "gainSlider"
        x: display.x + display.width + Theme.gap
        y: display.y
        height: display.height
        visible: skin.full
        to: 2
        stepSize: 0.1
        value: skin.host.gain
        Accessible.name: skin.host.copy("recorderGain")
        onMoved: skin.host.gain = value
    }
    LevelMeter {
        objectName: "levelMeter"
        x: skin.width - width - (skin.full ? Theme.largeGap : 0)
        y: skin.full ? display.y : 0
        width: 12
        height: skin.full ? display.height : skin.height
        visible: skin.host.hasRecordLook
    }

    // In the compact look the keys are drawn as low as the row, and keep their full touch areas around them.
    RowLayout {
        x: skin.full ? Theme.largeGap : 0
        y: skin.full ? 147 : 0
        width: skin.width - (skin.full ? 2 * Theme.largeGap : skin.host.hasRecordLook ? 12 + Theme.gap : 0)
        height: skin.full ? Theme.touchSize : skin.height
        spacing: 6

        RecordButtonSkin {
            Layout.fillHeight: true
            visible: skin.host.hasRecordLook
            text: skin.host.copy("recorderRecord")
            toolTip: skin.host.copy("recorderRecordToolTip", { microphone: skin.host.microphoneName })
            onClicked: skin.host.record()
        }
        PlayButtonSkin {
            Layout.fillHeight: true
            enabled: skin.host.transportEnabled
            text: toolTip
            toolTip: skin.host.copy("recorderPlayToolTip")
            onClicked: skin.host.play()
        }
        PauseButtonSkin {
            Layout.fillHeight: true
            enabled: skin.host.transportEnabled
            text: toolTip
            toolTip: skin.host.copy("recorderPauseToolTip")
            onClicked: skin.host.pause()
        }
        StopButtonSkin {
            Layout.fillHeight: true
            Layout.rightMargin: 10
            text: toolTip
            toolTip: skin.host.copy("recorderStopToolTip")
            onClicked: skin.host.stop()
        }
        SaveButtonSkin {
            Layout.fillHeight: true
            visible: skin.host.hasRecordLook && skin.host.isSaveEnabled
            enabled: skin.host.transportEnabled && skin.host.scrubMaximum > 0
            text: skin.host.copy("recorderSave")
            toolTip: skin.host.copy("recorderSaveToolTip")
            onClicked: skin.host.saveMp3()
        }
        NewButtonSkin {
            Layout.fillHeight: true
            visible: skin.host.hasRecordLook
            enabled: skin.host.transportEnabled
            text: skin.host.copy("recorderNew")
            toolTip: skin.host.copy("recorderNewToolTip")
            onClicked: skin.host.newWave()
        }
        Item {
            objectName: "compareButtonWrapper"
            Layout.rightMargin: 10
            Layout.fillHeight: true
            implicitWidth: compareButton.width
            implicitHeight: compareButton.implicitHeight
            visible: skin.host.hasRecordLook

            CompareButtonSkin {
                id: compareButton

                height: parent.height
                enabled: skin.host.isCompareEnabled
                text: skin.host.copy("recorderCompare")
                onClicked: skin.host.compare()
            }
            HoverTip {
                text: skin.host.copy(skin.host.isCompareEnabled ? "recorderCompareEnabledToolTip" : "recorderCompareDisabledToolTip")
            }
        }
        TextLabel {
            objectName: "richText"
            Layout.fillWidth: true
            text: skin.host.mp3FileSizeText + (skin.host.isRecording ? "" : (skin.full ? "\n" : "   ") + skin.host.durationText)
            font: Theme.typeStyle(13, Font.Normal)
            color: Theme.muted
        }
        MinButtonSkin {
            Layout.fillHeight: true
            visible: skin.full
            text: skin.host.copy("recorderMin")
            toolTip: skin.host.copy("recorderMinToolTip")
            onClicked: skin.host.minimize()
        }
        MaxButtonSkin {
            Layout.fillHeight: true
            visible: !skin.full
            text: skin.host.copy("recorderMax")
            toolTip: skin.host.copy("recorderMaxToolTip")
            onClicked: skin.host.maximize()
        }
        HelpButtonSkin {
            Layout.fillHeight: true
            visible: skin.full
            text: skin.host.copy("recorderHelp")
            onClicked: skin.host.help()
        }
    }

    // Over the waveform; the compact row has no room to spare, so there it hangs below the row.
    SavedNotice {
        x: skin.full ? display.x + (display.width - width) / 2 : skin.width - width
        y: skin.full ? display.y + (display.height - height) / 2 : skin.height + Theme.largeGap
        host: skin.host
    }
}

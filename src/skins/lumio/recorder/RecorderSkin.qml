import QtQuick
import Bandwise.Framework
import Bandwise.Skins

Item {
    id: skin

    required property RecorderView host

    implicitWidth: 848
    implicitHeight: controls.height + 2 * controls.y

    Column {
        id: controls

        x: 13
        y: 12
        width: skin.width - 2 * x
        spacing: 10

        WaveformView {
            objectName: "recordWaveformView"
            width: controls.width
            audioProxyName: "recorder/record_proxy"
            minimized: skin.host.isRecordMinimized
        }
        Loader {
            width: controls.width
            active: skin.host.currentState === "compare"
            visible: active
            sourceComponent: WaveformView {
                objectName: "compareWaveformView"
                audioProxyName: "recorder/model_proxy"
            }
        }
        RecorderProgress {
            host: skin.host
            x: Theme.largeGap
            width: controls.width - 2 * x
            bottomPadding: Theme.smallGap
        }
        Rectangle {
            width: controls.width
            height: reason.height + 2 * Theme.gap
            visible: skin.host.currentState === "nomic"
            radius: Theme.buttonRadius
            color: Theme.wrongTint

            Icon {
                x: Theme.largeGap
                anchors.verticalCenter: parent.verticalCenter
                name: "mic_off"
                color: Theme.wrong
            }
            Column {
                id: reason

                x: 56
                y: Theme.gap
                width: parent.width - x - Theme.largeGap
                spacing: 2

                TextLabel {
                    text: skin.host.copy("recorderNoMicrophoneTitle")
                    font: Theme.button
                    color: Theme.wrong
                }
                TextLabel {
                    objectName: "moreDetailsLabel"
                    width: reason.width
                    text: skin.host.micDetails ? skin.host.copy(skin.host.micDetails) : ""
                    font: Theme.note
                }
            }
        }
    }
}

import QtQuick
import Bandwise.Framework
import Bandwise.Skins

Item {
    id: skin

    required property RecorderView host

    WaveformView {
        objectName: "recordWaveformView"
        anchors.fill: parent
        styleName: "speakingTest"
        audioProxyName: "recorder/record_proxy"
        visible: skin.host.currentState !== "progress" && skin.host.currentState !== "nomic"
    }
    RecorderProgress {
        anchors.verticalCenter: parent.verticalCenter
        width: skin.width
        host: skin.host
    }
}

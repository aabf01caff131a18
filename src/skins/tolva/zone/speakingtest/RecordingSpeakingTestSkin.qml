import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The speaking test on a device that has a microphone.
SpeakingTestSkin {
    RecorderView {
        objectName: "recorderView"
        anchors.fill: parent
        styleName: "speakingTest"
    }
}

import Bandwise.Framework
import Bandwise.Skins

// Tells the learner, for a few seconds, under which name the recording was saved.
TipBubble {
    required property WaveformView host

    objectName: "savedNotice"
    visible: host.savedFileName !== ""
    color: Theme.correct
    text: host.copy("recorderSaved", { file: host.savedFileName })
}

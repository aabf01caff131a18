import Bandwise.Skins

SpeakingRecorderButton {
    objectName: "recordButton"
    iconName: "fiber_manual_record"
    iconColor: enabled ? Theme.record : Theme.recorderKeyDisabled
}

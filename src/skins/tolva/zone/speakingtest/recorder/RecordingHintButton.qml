import Bandwise.Skins

// Only a hint: it is never enabled, and never looks disabled.
LinkButton {
    objectName: "recordingHintButton"
    enabled: false
    opacity: 1
    textColor: Theme.speakingColorDark
}

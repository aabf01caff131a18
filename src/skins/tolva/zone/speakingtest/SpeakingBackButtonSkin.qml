import Bandwise.Skins

SpeakingStartButtonSkin {
    objectName: "speakingBackButton"
    iconName: "arrow_back"
}

import Bandwise.Skins

TitleWindowCloseButtonSkin {
    implicitWidth: 50
    implicitHeight: 50
    iconName: "arrow_back"
}

import QtQuick
import Bandwise.Skins

WindowFrame {
    id: skin

    minimumSize: Qt.size(360, 170)
    maximumSize: Qt.size(890, 700)
    borderVisible: host.styles["borderVisible"] ?? true
    dimsWhenInactive: true
    hasBackgroundFill: true
    hasBarLines: true
    backgroundColor: Qt.alpha(host.styles["backgroundColor"] ?? Theme.card, host.styles["backgroundAlpha"] ?? 1)

    TitleWindowCloseButtonSkin {
        window: skin.host
        symbolColor: skin.barTextColor
    }
}

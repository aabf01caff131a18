import QtQuick
import Bandwise.Skins

WindowFrame {
    id: skin

    minimumSize: Qt.size(360, 170)
    maximumSize: Qt.size(890, 700)
    borderVisible: host.styles["borderVisible"] ?? true

    TitleWindowCloseButtonSkin {
        window: skin.host
        symbolColor: skin.barTextColor
    }
}

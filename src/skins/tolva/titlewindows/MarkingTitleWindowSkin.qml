import QtQuick
import Bandwise.Skins

WindowFrame {
    id: skin

    inset: host.styles["borderVisible"] === false ? 1 : 0
    minimumSize: Qt.size(76, 76)
    topRadius: host.styles["cornerRadius"] ?? Theme.windowRadius
    bottomRadius: 0

    TitleWindowCloseSkin {
        window: skin.host
        symbolColor: skin.barTextColor
    }
}

import QtQuick
import Bandwise.Skins

// The plain dialog frame. It has a title bar only when there is something to put on it.
WindowFrame {
    id: skin

    inset: host.styles["borderVisible"] === false ? 1 : 0
    minimumSize: Qt.size(280, 155)
    topRadius: 12
    barHeight: host.title !== "" || host.closeButtonVisible ? 52 : 0

    TitleWindowCloseSkin {
        window: skin.host
        symbolColor: skin.barTextColor
    }
}

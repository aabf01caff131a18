import QtQuick
import Bandwise.Skins

Rectangle {
    id: backdrop

    property color tint: Theme.mist

    radius: Theme.buttonRadius
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(backdrop.tint, Qt.alpha(Theme.card, 0.4)) }
        GradientStop { position: 1; color: backdrop.tint }
    }
}

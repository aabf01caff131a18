import QtQuick
import Bandwise.Skins

Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.paper, 1.004) }
        GradientStop { position: 1; color: Theme.paper }
    }
}

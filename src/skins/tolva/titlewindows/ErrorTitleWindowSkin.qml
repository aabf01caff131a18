import QtQuick
import Bandwise.Skins

NoTitleWindowSkin {
    minimumSize: Qt.size(458, 155)
}

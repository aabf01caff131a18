import QtQuick
import Bandwise.Skins

LinkButton {
    hoverEnabled: Application.styleHints.useHoverEffects
    iconName: "chevron_right"
    iconTrails: true
    font: Qt.font({ family: Theme.fontFamily, pixelSize: 14, weight: Font.Medium, underline: down || hovered })
}

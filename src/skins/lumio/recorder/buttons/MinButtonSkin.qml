import QtQuick
import Bandwise.Skins

LinkButton {
    objectName: "minButton"
    iconName: "expand_less"
    iconTrails: true
    opacity: 1
    font: Theme.typeStyle(14, Font.Medium)
    textColor: !enabled ? Theme.recorderKeyDisabled : down ? "#333333" : hovered ? "#666666" : Theme.navy
}

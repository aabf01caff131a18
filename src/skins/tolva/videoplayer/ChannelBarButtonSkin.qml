import QtQuick
import Bandwise.Skins

PrimaryButton {
    property bool selected

    horizontalPadding: Theme.gap
    fill: selected ? Theme.navy : hovered ? Theme.pressed(Theme.mist) : Theme.mist
    textColor: selected ? Theme.card : Theme.navy
    hoverEnabled: Application.styleHints.useHoverEffects
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected
}

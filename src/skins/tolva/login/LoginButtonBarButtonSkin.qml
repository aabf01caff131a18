import QtQuick
import Bandwise.Skins

PrimaryButton {
    id: control

    required property bool selected
    readonly property bool highlighted: selected || down || hovered

    hoverEnabled: Application.styleHints.useHoverEffects
    textColor: highlighted ? Theme.card : Theme.navy
    font: Theme.typeStyle(15, Font.Medium)
    iconName: selected ? "check" : ""
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    Gradient {
        id: highlight

        GradientStop { position: 0; color: "#2FB2ED" }
        GradientStop { position: 0.2; color: "#177FBD" }
        GradientStop { position: 0.4; color: "#309FD1" }
        GradientStop { position: 0.6; color: "#3896CF" }
        GradientStop { position: 0.8; color: "#42B5EB" }
        GradientStop { position: 1; color: "#0F90DB" }
    }

    background: Rectangle {
        radius: control.radius
        color: Theme.mist
        gradient: control.highlighted ? highlight : null

        LabelPill {
            visible: control.highlighted
        }
    }
}

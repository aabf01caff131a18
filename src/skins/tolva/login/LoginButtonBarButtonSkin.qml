import QtQuick
import Bandwise.Skins

// A module of the chooser. Every state but "up" and "disabled" shows the highlight, so that the chosen module
// looks as one under the finger does.
PrimaryButton {
    id: control

    required property bool selected
    readonly property bool highlighted: state !== "up" && state !== "disabled"

    hoverEnabled: Application.styleHints.useHoverEffects
    textColor: highlighted ? Theme.card : Theme.navy
    font: Theme.typeStyle(15, Font.Medium)
    iconName: selected ? "check" : ""
    state: !enabled ? (selected ? "disabledAndSelected" : "disabled")
         : down ? (selected ? "downAndSelected" : "down")
         : hovered ? (selected ? "overAndSelected" : "over")
         : selected ? "upAndSelected" : "up"
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" },
        State { name: "upAndSelected" },
        State { name: "overAndSelected" },
        State { name: "downAndSelected" },
        State { name: "disabledAndSelected" }
    ]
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

        FlatUnderlay {
            objectName: "dropShadowFilter"
            anchors.fill: parent
            radius: parent.radius
        }
        LabelPill {
            visible: control.highlighted
        }
    }
}

import QtQuick
import Bandwise.Skins

// The sign-in screen's main buttons: "up", "over", "down" or "disabled", as its state says.
PrimaryButton {
    id: control

    property color topColor: Theme.raised
    property color labelColor: Theme.card
    readonly property bool highlighted: state === "over" || state === "down"

    implicitHeight: 52
    fill: Theme.navy
    font: Theme.subheading
    hoverEnabled: Application.styleHints.useHoverEffects
    textColor: highlighted ? Theme.card : labelColor
    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]

    background: Rectangle {
        radius: control.radius
        gradient: Gradient {
            GradientStop { position: 0; color: control.highlighted ? Theme.link : control.topColor }
            GradientStop { position: 1; color: control.highlighted ? Theme.linkLight : control.fill }
        }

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

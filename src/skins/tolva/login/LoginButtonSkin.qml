import QtQuick
import Bandwise.Skins

PrimaryButton {
    id: control

    property color topColor: Theme.raised
    property color labelColor: Theme.card
    readonly property bool highlighted: down || hovered

    implicitHeight: 52
    fill: Theme.navy
    font: Theme.subheading
    hoverEnabled: Application.styleHints.useHoverEffects
    textColor: highlighted ? Theme.card : labelColor

    background: Rectangle {
        radius: control.radius
        gradient: Gradient {
            GradientStop { position: 0; color: control.highlighted ? Theme.link : control.topColor }
            GradientStop { position: 1; color: control.highlighted ? Theme.linkLight : control.fill }
        }

        LabelPill {
            visible: control.highlighted
        }
    }
}

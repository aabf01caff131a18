import QtQuick
import Bandwise.Skins

// A module of the chooser, sharing the bar's width with the others. Every state but "up" and "disabled" shows
// the highlight, so that the chosen module looks as one under the finger does.
BarButton {
    id: control

    readonly property int count: bar?.items.length ?? 0
    readonly property bool highlighted: state !== "up" && state !== "disabled"

    objectName: "module" + (bar?.items[index]?.data ?? "")
    implicitWidth: count > 0 ? (bar.width + Theme.smallGap) / count - Theme.smallGap : Theme.touchSize
    horizontalPadding: 18
    hoverEnabled: Application.styleHints.useHoverEffects
    font: Theme.typeStyle(15, Font.Medium)
    opacity: enabled ? 1 : Theme.disabledOpacity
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

    Row {
        anchors.centerIn: parent
        spacing: Theme.smallGap

        Icon {
            id: iconDisplay

            objectName: "iconDisplay"
            anchors.verticalCenter: parent.verticalCenter
            visible: control.selected
            name: "check"
            size: 20
            color: labelDisplay.color
        }
        TextLabel {
            id: labelDisplay

            objectName: "labelDisplay"
            anchors.verticalCenter: parent.verticalCenter
            // A tight button gives up its padding before it cuts its label.
            width: Math.min(Math.ceil(implicitWidth),
                            control.width - (iconDisplay.visible ? iconDisplay.width + Theme.smallGap : 0) - Theme.smallGap)
            text: control.text
            font: control.font
            color: control.highlighted ? Theme.card : Theme.navy
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}

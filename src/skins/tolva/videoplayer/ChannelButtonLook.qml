import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// What the two looks of a channel row share: flat as the look is, navy once chosen, secondary otherwise. The
// states are its host's, and each sets the two colours of the fill, the label's colour and the alpha.
BaseButton {
    id: skin

    required property ButtonBarButton host
    // The alpha of a disabled row that is chosen.
    property real disabledSelectedOpacity: 1
    property color firstColor: Theme.mist
    property color secondColor: Theme.mist
    property color labelColor: Theme.navy

    implicitWidth: Math.max(Theme.touchSize, Math.ceil(label.implicitWidth) + 2 * Theme.gap)
    implicitHeight: Theme.touchSize
    enabled: host.enabled
    opacity: 1
    text: host.label
    state: host.skinState
    hoverEnabled: Application.styleHints.useHoverEffects
    Accessible.role: Accessible.RadioButton
    Accessible.checked: host.selected
    onClicked: host.tap()

    Binding {
        skin.host.hovered: skin.hovered
        skin.host.down: skin.down
    }

    background: Item {
        // The look gives buttons no underlay.
        Item {
            objectName: "dropShadowFilter"
        }
        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            radius: skin.radius
            gradient: Gradient {
                GradientStop { position: 0; color: skin.firstColor }
                GradientStop { position: 1; color: skin.secondColor }
            }
        }
    }
    TextLabel {
        id: label
        objectName: "labelDisplay"
        anchors.fill: parent
        text: skin.text
        font: skin.font
        color: skin.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }

    states: [
        State { name: "up" },
        State {
            name: "over"
            PropertyChanges { skin.firstColor: Theme.pressed(Theme.mist); skin.secondColor: Theme.pressed(Theme.mist) }
        },
        State {
            name: "down"
            PropertyChanges { skin.firstColor: Theme.pressed(Theme.mist); skin.secondColor: Theme.pressed(Theme.mist) }
        },
        State {
            name: "disabled"
            PropertyChanges { skin.opacity: Theme.disabledOpacity }
        },
        State {
            name: "upAndSelected"
            PropertyChanges { skin.firstColor: Theme.navy; skin.secondColor: Theme.navy; skin.labelColor: Theme.card }
        },
        State {
            name: "overAndSelected"
            PropertyChanges { skin.firstColor: Theme.navy; skin.secondColor: Theme.navy; skin.labelColor: Theme.card }
        },
        State {
            name: "downAndSelected"
            PropertyChanges {
                skin.firstColor: Theme.pressed(Theme.navy)
                skin.secondColor: Theme.pressed(Theme.navy)
                skin.labelColor: Theme.card
            }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges {
                skin.firstColor: Theme.navy
                skin.secondColor: Theme.navy
                skin.labelColor: Theme.card
                skin.opacity: skin.disabledSelectedOpacity
            }
        }
    ]
}

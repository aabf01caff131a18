import QtQuick
import Bandwise.Skins

// The logout button: light at rest, pressed in every other state but disabled, which draws it at half
// opacity. Its chrome colour tints all but the label.
SecondaryButton {
    id: button

    property color chromeColor: Theme.mist

    // "up", "over", "down" or "disabled", followed by "AndSelected" while the button is checked.
    readonly property string skinState: (!enabled ? "disabled" : down ? "down" : hovered ? "over" : "up")
                                        + (checked ? "AndSelected" : "")

    implicitHeight: Math.max(21, Theme.touchSize)
    iconName: "exit_to_app"
    fill: skinState === "up" || skinState === "disabled" ? chromeColor : Theme.pressed(chromeColor)
    pressedFill: fill
}

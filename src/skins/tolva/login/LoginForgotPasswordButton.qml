import QtQuick
import Bandwise.Skins

// The link to the forgotten-password page: "up", "over", "down" or "disabled"; under the finger, underlined.
LinkButton {
    id: control

    hoverEnabled: Application.styleHints.useHoverEffects
    iconName: "chevron_right"
    iconTrails: true
    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]
    font: Qt.font({ family: Theme.fontFamily, pixelSize: 14, weight: Font.Medium,
                    underline: control.state === "over" || control.state === "down" })
}

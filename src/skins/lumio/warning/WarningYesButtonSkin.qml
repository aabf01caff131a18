import Bandwise.Skins

PrimaryButton {
    width: Math.max(111, implicitWidth)
    iconName: "check"
    textColor: "#1F3300"
    fill: hovered ? pressedFill : Theme.correctTint
    pressedFill: "#8CCC29"
}

import Bandwise.Skins

PrimaryButton {
    width: Math.max(111, implicitWidth)
    iconName: "close"
    textColor: "#401011"
    fill: hovered ? pressedFill : Theme.wrongTint
    pressedFill: "#E1535A"
}

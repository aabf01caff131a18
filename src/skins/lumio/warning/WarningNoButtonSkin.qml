import Bandwise.Skins

PrimaryButton {
    // Whether this answer throws the work away: then it has an outline on the card's white at rest.
    property bool losesWork: false

    width: Math.max(111, implicitWidth)
    iconName: "close"
    textColor: "#401011"
    fill: hovered ? pressedFill : losesWork ? Theme.card : Theme.wrongTint
    borderColor: losesWork && !hovered ? Theme.outline : "transparent"
    pressedFill: "#E1535A"
}

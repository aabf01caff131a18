import Bandwise.Skins

PrimaryButton {
    // Whether this answer throws the work away: then it has an outline on the card's white at rest.
    property bool losesWork: false

    width: Math.max(111, implicitWidth)
    iconName: "check"
    textColor: "#1F3300"
    fill: hovered ? pressedFill : losesWork ? Theme.card : Theme.correctTint
    borderColor: losesWork && !hovered ? Theme.outline : "transparent"
    pressedFill: "#8CCC29"
}

import QtQuick
import Bandwise.Skins

// A button of the exam timer, in the timer's two button colours.
PrimaryButton {
    property color buttonColor
    property color buttonDownOverColor

    fill: hovered ? buttonDownOverColor : buttonColor
    pressedFill: buttonDownOverColor
    borderColor: Theme.hairline
    textColor: Theme.navy
    horizontalPadding: Theme.gap
}

import QtQuick
import Bandwise.Skins

PrimaryButton {
    id: button

    objectName: "speakingStartButton"
    horizontalPadding: 28
    fill: Theme.speakingColorDark
    iconName: "play_arrow"

    background: Rectangle {
        objectName: "border"
        radius: button.radius
        color: button.down ? button.pressedFill : button.fill
    }
}

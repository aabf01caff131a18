import Bandwise.Skins

WarningButton {
    id: button

    labelColor: "#1F3300"
    restFill: Theme.correctTint
    hoverFill: "#8CCC29"

    WarningTick {
        objectName: "WarningTick"
        anchors.fill: parent
        color: button.labelColor
    }
}

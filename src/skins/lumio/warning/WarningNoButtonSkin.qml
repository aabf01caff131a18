import Bandwise.Skins

WarningButton {
    id: button

    labelColor: "#401011"
    restFill: Theme.wrongTint
    hoverFill: "#E1535A"

    WarningCross {
        objectName: "WarningCross"
        anchors.fill: parent
        color: button.labelColor
    }
}

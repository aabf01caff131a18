import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The exam's close control: a way back, drawn alike in every state but disabled.
IconButton {
    id: button

    required property TitleWindow window
    property color symbolColor: Theme.card

    objectName: "closeButton"
    implicitWidth: 50
    implicitHeight: 50
    anchors.right: parent.right
    anchors.rightMargin: Theme.gap
    anchors.verticalCenter: parent.verticalCenter
    visible: window.closeButtonVisible
    text: window.copy("closeWindowButton")
    iconName: "arrow_back"
    iconSize: 20
    iconColor: symbolColor
    shapeSize: 32
    fill: Qt.alpha(symbolColor, hovered ? 0.2 : 0.1)
    pressedFill: Qt.alpha(symbolColor, 0.3)
    borderColor: Qt.alpha(symbolColor, 0.35)
    onClicked: button.window.close()
}

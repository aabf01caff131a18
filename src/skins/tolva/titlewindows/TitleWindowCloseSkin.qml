import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The exam's close control: a way back on a fill, drawn alike up, under the pointer and pressed, and at half
// opacity while disabled.
BaseButton {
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
    onClicked: button.window.close()

    contentItem: Item {
        Rectangle {
            objectName: "fill"
            anchors.centerIn: parent
            width: 32
            height: 32
            radius: 16
            color: Qt.alpha(button.symbolColor, 0.1)
            border.color: Qt.alpha(button.symbolColor, 0.35)
        }
        BackButton {
            objectName: "BackButton"
            anchors.centerIn: parent
            width: 20
            height: 20
            color: button.symbolColor
        }
    }
}

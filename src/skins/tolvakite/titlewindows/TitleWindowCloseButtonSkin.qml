import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The tablet's close control: a drawn X over a back rectangle, with a lip along its bottom edge and a flat
// underlay. The X keeps the colour of the window's title.
BaseButton {
    id: button

    required property TitleWindow window
    property color symbolColor: Theme.card
    readonly property bool lifted: enabled && (down || hovered)

    objectName: "closeButton"
    implicitWidth: 32
    implicitHeight: 32
    anchors.right: parent.right
    anchors.rightMargin: Theme.gap
    anchors.verticalCenter: parent.verticalCenter
    radius: 8
    visible: window.closeButtonVisible
    text: window.copy("closeWindowButton")
    onClicked: button.window.close()

    background: Item {
        Rectangle {
            objectName: "dropShadow"
            y: 1
            width: parent.width
            height: parent.height
            radius: button.radius
            color: Qt.alpha(Theme.navy, button.lifted ? 0.85 : 0.1)
        }
        Rectangle {
            objectName: "back"
            anchors.fill: parent
            radius: button.radius
            color: Qt.alpha(Theme.navy, button.down ? 0.7 : 0.2)
            border.color: Qt.alpha(button.symbolColor, button.lifted ? 0.7 : 0.35)
            clip: true

            Rectangle {
                objectName: "cbshad"
                y: parent.height - height - 1
                x: button.radius / 2
                width: parent.width - button.radius
                height: 3
                radius: 1.5
                color: Qt.alpha("#FFFFFF", button.down ? 0.22 : button.hovered && button.enabled ? 0.85 : 0.4)
            }
        }
        Item {
            objectName: "xSymbol"
            anchors.centerIn: parent
            width: 14
            height: 14

            Rectangle {
                objectName: "xFill1"
                anchors.centerIn: parent
                width: 17
                height: 2.5
                radius: 1.25
                rotation: 45
                color: button.symbolColor
            }
            Rectangle {
                objectName: "xFill2"
                anchors.centerIn: parent
                width: 17
                height: 2.5
                radius: 1.25
                rotation: -45
                color: button.symbolColor
            }
        }
    }
}

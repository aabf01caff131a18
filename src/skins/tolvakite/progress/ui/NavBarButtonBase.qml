import QtQuick
import Bandwise.Skins

// Raised grey when selected, as if pressed in; white words on navy otherwise. The end tabs differ only in
// width and in how deep the shadow of a press is.
BarButton {
    id: tab

    property color pressedShadow

    implicitHeight: Theme.touchSize
    leftPadding: 12
    rightPadding: 12

    background: Item {
        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            radius: tab.radius
            visible: tab.selected || tab.down || tab.hovered
            border.width: tab.selected ? 1 : 0
            border.color: "#E4E5E5"
            gradient: Gradient {
                GradientStop { position: 0; color: tab.down ? "#AAAAAA" : "#BBBDBD" }
                GradientStop { position: 1; color: tab.down ? "#929496" : tab.hovered && tab.selected ? "#8E8F90" : "#9FA0A1" }
            }
        }

        // The pressed-in look, of a press and of the selected tab.
        Item {
            objectName: "innerStrokes"
            anchors.fill: parent
            visible: tab.selected || tab.down

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                radius: tab.radius - 1
                color: "transparent"
                border.color: tab.down ? "#B4B6B6" : "#CDCFCF"
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: tab.radius - 2
                color: "transparent"
                border.color: tab.down ? tab.pressedShadow : "#1F000000"
            }
        }

        Rectangle {
            objectName: "pressHighlight"
            anchors.fill: parent
            anchors.margins: 3
            radius: tab.radius - 3
            visible: tab.down
            gradient: Gradient {
                GradientStop { position: 0; color: "#80FFFFFF" }
                GradientStop { position: 0.5; color: "#00FFFFFF" }
            }
        }

        // Along the top; a press hides it, and on the bare bar it is only a sheen.
        Rectangle {
            objectName: "highlightStroke"
            x: tab.radius
            y: 1
            width: parent.width - 2 * tab.radius
            height: 1
            visible: !tab.down
            color: "#FFFFFF"
            opacity: tab.selected || tab.hovered ? 0.6 : 0.12
        }
    }

    contentItem: TextLabel {
        objectName: "labelDisplay"
        text: tab.text
        font: Theme.typeStyle(16, tab.selected ? Font.Bold : Font.Medium)
        color: tab.selected || tab.down || tab.hovered ? Theme.ink : Theme.card
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

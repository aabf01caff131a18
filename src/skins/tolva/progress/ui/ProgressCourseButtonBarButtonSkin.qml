import QtQuick
import Bandwise.Skins

// One course of the course bar: its picture and name on the bar's navy, or on its own tint once chosen. The
// name's colour tells the state: light grey at rest, mid grey under the pointer, near black when chosen.
BaseButton {
    id: button

    required property string courseClass
    property bool selected

    // "up", "over", "down" or "disabled", with "AndSelected" for the chosen course.
    readonly property string buttonState: (!enabled ? "disabled" : down ? "down" : hovered ? "over" : "up")
                                          + (selected ? "AndSelected" : "")

    objectName: courseClass + "CourseTab"
    implicitWidth: Math.max(21, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight)
    leftPadding: 6
    rightPadding: 14
    // A disabled course that is chosen stays at full strength.
    opacity: buttonState === "disabled" ? Theme.disabledOpacity : 1
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        objectName: "fill"
        radius: button.radius
        color: button.selected ? Theme.courseColor(button.courseClass, "Tint")
                               : button.down ? Theme.raised : Theme.navy
    }

    contentItem: Row {
        spacing: Theme.smallGap

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 15
            color: Theme.card

            Picture {
                objectName: "iconDisplay"
                anchors.centerIn: parent
                width: 26
                height: 20
                path: "assets/courses/" + button.courseClass + ".svg"
            }
        }
        TextLabel {
            objectName: "labelDisplay"
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            // Large enough to count as large text, which the mid grey needs on navy.
            font: Theme.typeStyle(19, Font.Bold)
            color: button.buttonState === "up" ? Theme.progressTabRest
                 : button.buttonState === "over" ? Theme.progressTabOver
                 : button.buttonState === "upAndSelected" || button.buttonState === "disabledAndSelected"
                   ? Theme.progressTabSelected
                 : button.selected ? Theme.progressTabSelected : Theme.card
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }
}

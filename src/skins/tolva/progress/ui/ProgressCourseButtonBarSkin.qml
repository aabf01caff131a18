pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// One button a course; the chosen one in its course's dark colour.
Row {
    id: skin

    required property ProgressCourseButtonBar host

    spacing: Theme.smallGap
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.PageTabList

    Repeater {
        model: skin.host.items

        BaseButton {
            id: button

            required property var modelData
            required property int index
            readonly property bool selected: index === skin.host.selectedIndex
            readonly property string courseClass: modelData.courseClass

            objectName: courseClass + "CourseTab"
            text: modelData.label
            leftPadding: 10
            rightPadding: 16
            Accessible.role: Accessible.PageTab
            Accessible.selected: selected
            onClicked: skin.host.select(index)

            background: Rectangle {
                radius: button.radius
                color: button.selected ? Theme.courseColor(button.courseClass, "ColorDark")
                                       : button.down ? Theme.pressed(Theme.mist) : Theme.mist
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
                        anchors.centerIn: parent
                        width: 26
                        height: 20
                        path: "assets/courses/" + button.courseClass + ".svg"
                    }
                }
                TextLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    font: Theme.typeStyle(16, button.selected ? Font.Bold : Font.Medium)
                    color: button.selected ? Theme.card : Theme.navy
                    wrapMode: Text.NoWrap
                    Accessible.ignored: true
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// One button a course on a navy band, every button alike.
Rectangle {
    id: skin

    required property ProgressCourseButtonBar host

    implicitWidth: dataGroup.implicitWidth + 8
    implicitHeight: dataGroup.implicitHeight + 8
    radius: Theme.buttonRadius + 4
    color: Theme.navy
    opacity: skin.host.currentState === "disabled" ? Theme.disabledOpacity : 1
    Accessible.role: Accessible.PageTabList

    Row {
        id: dataGroup

        objectName: "dataGroup"
        x: 4
        y: 4
        spacing: 4

        Repeater {
            model: skin.host.items

            ProgressCourseButtonBarButtonSkin {
                required property var modelData
                required property int index

                courseClass: modelData.courseClass
                selected: index === skin.host.selectedIndex
                text: modelData.label
                onClicked: skin.host.select(index)
            }
        }
    }
}

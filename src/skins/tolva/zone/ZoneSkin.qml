import QtQuick
import Bandwise.Platform
import Bandwise.App
import Bandwise.Skins

ZoneLayout {
    id: skin

    required property ZoneView host
    readonly property real wheelScale: Math.min(1, wheelArea.width / 446, wheelArea.height / 580)

    // The wheel and the course's name, drawn 446 by 580 and shrunk on a small screen, in the middle of
    // the room left of the panel.
    Item {
        objectName: "wheelGroup"
        x: skin.wheelArea.x
        y: skin.wheelArea.y
        width: skin.wheelArea.width
        height: skin.wheelArea.height
        visible: skin.host.selectorVisible

    Item {
        x: Math.round((parent.width - width) / 2)
        y: Math.round((parent.height - height) / 2)
        width: 446
        height: 580
        scale: skin.wheelScale

        CourseSelector {
            objectName: "courseSelector"
            x: -44
            width: 490
            height: 470
            courseClass: skin.host.courseClass
            disabledCourses: skin.host.disabledCourses
            tabletMode: skin.host.isPlatformTablet
        }

        TextLabel {
            objectName: "courseLabel"
            y: 488
            width: parent.width
            text: skin.host.courseName
            font: Theme.display
            color: Theme.courseColor(skin.host.courseClass, "ColorDark")
            horizontalAlignment: Text.AlignHCenter
        }
    }
    }

    // The panel, from back to front: its chrome, the coloured bars under the tabs, which the sections' headings
    // stand on, the binder behind the tabs, and the sections.
    ZonesChrome {
        id: chrome
        x: skin.panelArea.x
        y: skin.panelArea.y
        width: skin.panelArea.width
        height: skin.panelArea.height

        ZonesBars {
            objectName: "ZonesBars"
            y: binder.height
            width: chrome.width
            courseClass: ZoneView.horribleHackCourseClass
        }
        ZonesBinder {
            id: binder
            width: chrome.width
        }

        ZoneTabbedViewNavigator {
            objectName: "sectionNavigator"
            anchors.fill: parent
            selectedColor: Theme.courseColor(skin.host.courseClass, "ColorDark")
            accentColor: Theme.courseColor(skin.host.courseClass, "Color")

            ViewNavigator { objectName: "questionZoneViewNavigator"; styleName: "bare"; label: skin.host.copy(objectName) }
            ViewNavigator { objectName: "adviceZoneViewNavigator"; styleName: "bare"; label: skin.host.copy(objectName) }
            ViewNavigator { objectName: "practiceZoneViewNavigator"; styleName: "bare"; label: skin.host.copy(objectName) }
            ViewNavigator { objectName: "testZoneViewNavigator"; styleName: "bare"; label: skin.host.copy(objectName) }
        }

        CardEdge {}
    }
}

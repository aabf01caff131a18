pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.App
import Bandwise.Skins

// The view moves the buttons and fades the pictures.
Item {
    id: skin

    required property CourseSelector host

    component Disc: Rectangle {
        anchors.centerIn: parent
        width: 2 * radius
        height: width
    }

    component CoursePicture: Disc {
        id: picture

        required property string courseClass

        objectName: courseClass + "Image"
        radius: 143
        color: Theme.courseColor(courseClass, "Tint")

        Disc { radius: 112; color: Qt.alpha(Theme.card, 0.45) }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -6
            width: 260
            height: 192
            path: "assets/courses/" + picture.courseClass + ".svg"
        }
    }

    component CourseButton: RotationButton {
        objectName: courseClass
        active: skin.host.frontCourse === courseClass
        enabled: !Array.from(skin.host.disabledCourses).includes(courseClass)
        tabletButtonMode: skin.host.tabletMode
        onClicked: skin.host.courseSelected(courseClass)
    }

    Item {
        objectName: "imageGroup"
        x: 17
        y: -11
        width: 500
        height: 500

        Picture {
            objectName: "imageCircle"
            anchors.centerIn: parent
            width: 440
            height: 440
            path: "tolva/zone/assets/CourseCircle.svg"
        }
        CoursePicture { courseClass: "reading" }
        CoursePicture { courseClass: "listening" }
        CoursePicture { courseClass: "speaking" }
        CoursePicture { courseClass: "writing" }
    }

    Item {
        objectName: "switcher"
        anchors.fill: parent
        scale: hover.hovered ? 1.01 : 1

        HoverHandler { id: hover; enabled: !skin.host.tabletMode }

        CourseButton { courseClass: "reading"; iconName: "menu_book"; text: skin.host.copy("Reading") }
        CourseButton { courseClass: "listening"; iconName: "headset"; text: skin.host.copy("Listening") }
        CourseButton { courseClass: "speaking"; iconName: "forum"; text: skin.host.copy("Speaking") }
        CourseButton { courseClass: "writing"; iconName: "edit"; text: skin.host.copy("Writing") }
    }
}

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

    // Its picture is its child.
    component CoursePicture: Disc {
        required property string courseClass

        objectName: courseClass + "Image"
        radius: 143
        color: Theme.courseColor(courseClass, "Tint")

        Disc { radius: 112; color: Qt.alpha(Theme.card, 0.45) }
    }
    component Drawing: Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -6
        width: 260
        height: 192
    }

    component CourseButton: RotationButton {
        objectName: courseClass
        active: skin.host.frontCourse === courseClass
        enabled: !Array.from(skin.host.disabledCourses).includes(courseClass)
        tabletButtonMode: skin.host.tabletMode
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
        CoursePicture { courseClass: "reading"; Drawing { CourseReading { anchors.fill: parent } } }
        CoursePicture { courseClass: "listening"; Drawing { CourseListening { anchors.fill: parent } } }
        CoursePicture { courseClass: "speaking"; Drawing { CourseSpeaking { anchors.fill: parent } } }
        CoursePicture { courseClass: "writing"; Drawing { CourseWriting { anchors.fill: parent } } }
    }

    Item {
        objectName: "switcher"
        anchors.fill: parent
        scale: hover.hovered ? 1.01 : 1

        HoverHandler { id: hover; enabled: !skin.host.tabletMode }

        CourseButton {
            courseClass: "reading"
            loaderSource: Qt.resolvedUrl("ReadingIcon.qml")
            text: skin.host.copy("Reading")
            onClicked: skin.host.readingSelected()
        }
        CourseButton {
            courseClass: "listening"
            loaderSource: Qt.resolvedUrl("ListeningIcon.qml")
            text: skin.host.copy("Listening")
            onClicked: skin.host.listeningSelected()
        }
        CourseButton {
            courseClass: "speaking"
            loaderSource: Qt.resolvedUrl("SpeakingIcon.qml")
            text: skin.host.copy("Speaking")
            onClicked: skin.host.speakingSelected()
        }
        CourseButton {
            courseClass: "writing"
            loaderSource: Qt.resolvedUrl("WritingIcon.qml")
            text: skin.host.copy("Writing")
            onClicked: skin.host.writingSelected()
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Bandwise.App
import Bandwise.Skins

ColumnLayout {
    id: skin

    required property QuestionZoneSectionView host

    spacing: 0

    ZoneSectionHead {
        Layout.fillWidth: true
        courseClass: skin.host.courseClass
        headingName: "questionVideoLabel"
        heading: skin.host.copy(headingName)
        instructionName: "questionVideoInstructionLabel"
        instruction: skin.host.copy(instructionName)
        instructionFontSize: skin.host.instructionFontSize
    }

    Item {
        id: shelf
        Layout.fillWidth: true
        Layout.fillHeight: true

        Rectangle {
            anchors.centerIn: parent
            width: Math.max(0, shelf.height - Theme.padding)
            height: width
            radius: width / 2
            color: Theme.courseColor(skin.host.courseClass, "Tint")

            Picture {
                objectName: "questionZoneEBookGraphic"
                anchors.fill: parent
                anchors.margins: parent.height * 0.13
                path: Theme.isCourse(skin.host.courseClass)
                      ? "tolva/zone/assets/" + skin.host.courseClass + "EBook.svg" : ""
            }
        }
    }

    component Action: ExamPracticeButton {
        id: action

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignBottom
        implicitHeight: background.implicitHeight
        stripHeight: Theme.touchSize
        arrowVisible: false
        font: Theme.typeStyle(15, Font.Medium)
        pictureBackgroundColor: Theme.courseColor(skin.host.courseClass, "Tint")
        textBackgroundColor: Theme.courseColor(skin.host.courseClass, "ExamPracticeColor")
        background: QuestionZoneButtonSkin {
            host: action
        }
    }

    RowLayout {
        Layout.margins: Theme.pageMargin
        Layout.topMargin: 0
        spacing: Theme.gap

        Action {
            objectName: "readExamButton"
            text: skin.host.copy("downloadButton")
            thumbnailSource: "search"
            enabled: skin.host.readEnabled
            onClicked: skin.host.read()
        }
        Action {
            objectName: "downloadExamButton"
            text: skin.host.copy("pdfButton")
            thumbnailSource: "download"
            enabled: skin.host.downloadEnabled
            onClicked: skin.host.download()
        }
        Action {
            objectName: "videoExamButton"
            text: skin.host.copy("videoButton")
            thumbnailSource: "watch"
            enabled: skin.host.videoEnabled
            onClicked: skin.host.watch()
        }
    }
}

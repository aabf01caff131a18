pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Bandwise.App
import Bandwise.Skins

Scroller {
    id: skin

    required property HomeView host
    // The page is drawn for this height; it stretches on a taller screen and scrolls on a shorter one.
    readonly property real extraHeight: Math.max(0, height - 640)

    contentHeight: Math.max(height, 640)
    interactive: contentHeight > height

    // The module is Academic for every code but General Training's.
    function getProductModule(productCode: string): string {
        return host.copy(productCode === "53" ? "GT" : "AC");
    }

    Rectangle {
        width: skin.width
        height: 176
        color: Theme.navy

        Picture {
            x: Math.round(skin.width * 0.622 - width / 2)
            width: 400
            height: 176
            path: "tolva/home/assets/headerBar.svg"
        }

        TextLabel {
            objectName: "welcomeLabel"
            x: 36
            y: 26
            width: rateButton.x - x - Theme.largeGap
            text: skin.host.copy("welcomeLabel", { fullname: skin.host.fullName })
            font: Theme.greeting
            color: Theme.card
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }

        TextLabel {
            objectName: "noticeLabel"
            x: 36
            y: 71
            width: skin.width * 0.622 - 160
            text: skin.host.noticeText
            font: Theme.typeStyle(18, Font.Normal)
            color: Theme.textOnNavy
        }

        LongRateButtonSkin {
            id: rateButton
            objectName: "longRateButton"
            x: skin.width - width - Theme.pageMargin
            y: Theme.pageMargin
            text: skin.host.copy("longRateButton")
            onClicked: skin.host.rate()
        }
    }

    // The home screen casts no shadow: its cards stand flat on the paper, so the filter draws nothing.
    Item {
        objectName: "dropShadowFilter"
    }

    component CourseCard: CourseButtonSkin {
        id: card

        objectName: courseClass + "CourseButton"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        tagline: skin.host.copy(courseClass + "Tagline")
        enabled: !Array.from(skin.host.disabledCourses).includes(courseClass)
        onClicked: skin.host.selectCourse(courseClass)

        CourseBarRenderer {
            objectName: card.courseClass + "CoverageBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 17
            courseClass: card.courseClass
            courseCaption: card.text
        }
    }

    RowLayout {
        id: courses
        x: Theme.pageMargin
        y: 132
        width: skin.width - 2 * x
        height: 280 + skin.extraHeight
        spacing: Theme.largeGap

        CourseCard { courseClass: "reading"; text: skin.host.copy("Reading") }
        CourseCard { courseClass: "writing"; text: skin.host.copy("Writing") }
        CourseCard { courseClass: "speaking"; text: skin.host.copy("Speaking") }
        CourseCard { courseClass: "listening"; text: skin.host.copy("Listening") }
    }

    // The free practice test, its answer key behind it, and an arrow that says to tap it, over rings.
    component PracticeTestLook: ExamPracticeButtonFrame {
        id: practiceTestFrame

        drawsArrow: false

        // The scene is drawn 484 by 142 and scaled to fit the picture area, along its bottom.
        Item {
            id: scene

            readonly property real scale: Math.min(parent.width / 484, parent.height / 142)

            parent: practiceTestFrame.pictureArea
            x: Math.round((parent.width - width) / 2)
            y: parent.height - height
            width: 484 * scale
            height: 142 * scale
            clip: true

            Repeater {
                model: [{ r: 230, color: "#CCEBE6" }, { r: 180, color: "#BBE4DE" }, { r: 130, color: "#AADDD6" },
                    { r: 4, color: "#26A69A", cx: 82, cy: 62 }]

                Rectangle {
                    required property var modelData

                    x: ((modelData.cx ?? 242) - modelData.r) * scene.scale
                    y: ((modelData.cy ?? 170) - modelData.r) * scene.scale
                    width: 2 * modelData.r * scene.scale
                    height: width
                    radius: width / 2
                    color: modelData.color
                }
            }
            Picture {
                objectName: "answerKeyPicture"
                x: 122 * scene.scale
                y: 25 * scene.scale
                width: 141 * scene.scale
                height: 117 * scene.scale
                path: "tolva/home/assets/answerKey.svg"
            }
            Picture {
                objectName: "freePracticePicture"
                x: 190 * scene.scale
                y: 20 * scene.scale
                width: 228 * scene.scale
                height: 122 * scene.scale
                path: "tolva/home/assets/freePractice.svg"
            }
        }
        Picture {
            objectName: "clickHerePicture"
            x: practiceTestFrame.width - width - Theme.largeGap
            y: practiceTestFrame.height - (practiceTestFrame.host.stripHeight + height) / 2
            width: 22
            height: 22
            path: "tolva/home/assets/clickHere.svg"
        }
    }

    ExamPracticeButton {
        id: practiceTest
        objectName: "practiceTestButton"
        x: courses.x
        y: courses.y + courses.height + Theme.largeGap
        width: (courses.width - Theme.largeGap) / 2
        height: 196
        text: skin.host.copy("homePracticeTestButton")
        pictureBackgroundColor: Theme.readingTint
        textBackgroundColor: Theme.readingExamPracticeColor
        enabled: skin.host.practiceTestEnabled
        background: PracticeTestLook {
            host: practiceTest
        }
        onClicked: skin.host.openPracticeTest()
    }

    // The first practice test, its number and the module that it belongs to.
    Rectangle {
        objectName: "practiceTestTag"
        x: practiceTest.x + Theme.largeGap
        y: practiceTest.y + Theme.largeGap
        width: tag.width + 2 * Theme.smallGap
        height: 28
        radius: height / 2
        color: Theme.card
        visible: skin.host.practiceTestEnabled

        Row {
            id: tag

            anchors.centerIn: parent
            spacing: 6

            TextLabel {
                objectName: "captionLabel"
                text: skin.host.copy("homePracticeTestTag")
                font: Theme.label
                color: Theme.readingExamPracticeDarkColor
                wrapMode: Text.NoWrap
            }
            TextLabel {
                objectName: "indexLabel"
                text: "1"
                font: Theme.typeStyle(13, Font.Bold)
                color: Theme.readingExamPracticeColor
            }
            TextLabel {
                objectName: "moduleLabel"
                text: skin.getProductModule(skin.host.productCode)
                font: Theme.label
                color: Theme.readingExamPracticeDarkColor
                wrapMode: Text.NoWrap
            }
        }
    }

    RegisterInfoButton {
        id: registerButton
        objectName: "registerInfoButton"
        x: practiceTest.x + practiceTest.width + Theme.largeGap
        y: practiceTest.y
        width: practiceTest.width
        text: skin.host.copy("registerInfoButton")
        onClicked: skin.host.openRegistration()
    }

    Card {
        x: registerButton.x
        y: registerButton.y + registerButton.height + Theme.largeGap
        width: registerButton.width
        height: 112

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.largeGap
            spacing: Theme.largeGap

            Rectangle {
                objectName: "studyPlannerBackground"
                implicitWidth: 80
                implicitHeight: 80
                radius: Theme.buttonRadius
                color: Theme.mist

                Picture { anchors.fill: parent; path: "tolva/home/assets/studyPlanner.svg" }
            }

            Column {
                Layout.fillWidth: true
                spacing: 4

                TextLabel {
                    objectName: "studyPlannerCaptionLabel"
                    text: skin.host.copy("studyPlannerCaptionLabel")
                    font: Theme.subheading
                }
                TextLabel {
                    objectName: "studyPalnnerDescriptionLabel"
                    width: parent.width
                    text: skin.host.copy("studyPalnnerDescriptionLabel")
                    font: Theme.note
                    color: Theme.muted
                    lineHeight: 1.2
                }
            }

            SecondaryButton {
                objectName: "studyPlannerDownloadButton"
                text: skin.host.copy("studyPlannerDownloadButton")
                iconName: "get_app"
                onClicked: skin.host.downloadStudyPlanner()
            }
        }
    }
}

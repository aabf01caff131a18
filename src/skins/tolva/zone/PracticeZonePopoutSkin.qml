pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Bandwise.Platform
import Bandwise.App
import Bandwise.Skins

Rectangle {
    id: skin

    required property PracticeZonePopoutView host

    objectName: "PopoutChrome"
    color: Theme.card

    InputShield {
        anchors.fill: parent
    }

    ZonesBars {
        id: bars
        width: skin.width
        height: Math.max(175, head.implicitHeight)
        courseClass: skin.host.courseClass
    }
    ZoneSectionHead {
        id: head
        width: skin.width
        height: bars.height
        courseClass: skin.host.courseClass
        headingName: "captionLabel"
        heading: skin.host.caption
        instruction: skin.host.copy("practiceZonePopoutInstruction")
    }

    ItemList {
        id: exerciseList
        objectName: "exerciseList"
        anchors.fill: parent
        anchors.topMargin: bars.height + 6
        anchors.bottomMargin: 6
        model: skin.host.rows

        delegate: DisablableIconItemRenderer {
            id: row

            required property int index
            required property var modelData
            readonly property color accent: Theme.courseColor(skin.host.courseClass, "ExamPracticeColor")
            readonly property string ownCourse: skin.host.rowCourses[index] ?? ""

            width: exerciseList.width
            horizontalPadding: 28
            textX: 76
            text: modelData.caption
            enabled: modelData.enabled
            highlight: Theme.courseColor(skin.host.courseClass, "Tint")
            ruled: index < exerciseList.count - 1
            Accessible.description: modelData.done ? skin.host.copy("exerciseDone") : ""
            onClicked: skin.host.selectExercise(index)

            contentItem: RowLayout {
                spacing: Theme.gap

                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: width / 2
                    color: row.highlight

                    TextLabel {
                        objectName: "indexLabel"
                        anchors.centerIn: parent
                        text: row.index + 1
                        font: Theme.typeStyle(16, Font.Bold)
                        color: Theme.isCourse(row.ownCourse)
                               ? Theme.courseColor(row.ownCourse, "ExamPracticeColor") : Theme.ink
                        Accessible.ignored: true
                    }
                }
                TextLabel {
                    Layout.fillWidth: true
                    text: row.text
                    font: Theme.subheading
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Icon { objectName: "doneIcon"; visible: row.modelData.done; name: "check_circle"; color: Theme.correct }
                Icon { name: row.enabled ? "arrow_forward" : "lock"; size: 22; color: row.accent }
            }
        }
    }

    DisabledPopupWatcher {
        target: exerciseList
        text: skin.host.copy("notCurAvailable")
    }

    CardEdge {}
}

pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The learner's time: one bar split by course, and a box for each course.
Card {
    id: skin

    required property ProgressAnalysisView host

    Component.onCompleted: host.type = "progressanalysisview/course_based"

    TextLabel {
        objectName: "analysisTimeLabel"
        x: 28
        y: 22
        width: skin.width - 56
        text: skin.host.timeText
        font: Theme.heading
    }

    TextLabel {
        objectName: "analysisInstructionLabel1"
        x: 28
        y: 60
        width: skin.width - 56
        text: skin.host.instructionText
        color: Theme.muted
    }

    Rectangle {
        id: track

        x: 28
        y: 112
        width: skin.width - 56
        height: 56
        radius: Theme.fieldRadius
        color: Theme.paper
        clip: true

        StackedBarChart {
            objectName: "stackedChart"
            width: track.width
            height: track.height
            // A colour for each course, in the menu's order.
            colours: {
                const colours = [];
                for (let i = 0; i < skin.host.segments.length; ++i)
                    colours.push(Theme.courseColor(skin.host.segments[i].courseClass, "Color"));
                return colours;
            }
        }

        TextLabel {
            anchors.centerIn: parent
            visible: skin.host.totalDuration <= 0
            text: skin.host.copy("analysisNoTime")
            font: Theme.note
            color: Theme.muted
        }
    }

    Row {
        objectName: "durationDataGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 196
        spacing: Theme.gap

        Repeater {
            model: skin.host.segments

            AnalysisCourseRendererSkin {
                required property var modelData

                objectName: modelData.courseClass + "AnalysisBox"
                courseClass: modelData.courseClass
                caption: modelData.caption
                time: modelData.time
                share: skin.host.totalDuration > 0 ? skin.host.copy("analysisShare", { percent: modelData.percent }) : ""
            }
        }
    }
}

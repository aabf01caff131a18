pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The learner's average beside everyone's, two columns a course, on an axis of 0 to 100%.
Card {
    id: skin

    required property ProgressCompareView host
    readonly property real chartLeft: 76
    readonly property real chartTop: 140
    readonly property real chartBottom: skin.height - 60
    readonly property real chartWidth: skin.width - chartLeft - 30
    readonly property real pixelsPerPercent: (chartBottom - chartTop) / 100

    TextLabel {
        objectName: "compareInstructionLabel"
        x: 28
        y: 22
        width: countries.x - x - Theme.largeGap
        height: 44
        font: Theme.heading
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
    }

    SpinnerDropDownList {
        id: countries

        objectName: "countrySelection"
        styleName: "progressDropDownList"
        x: skin.width - width - 30
        y: 22
        width: 220
        height: Theme.touchSize
    }

    Row {
        x: 28
        y: 72
        height: 36
        spacing: Theme.smallGap

        LegendBadge { iconName: "person"; role: "Color" }
        LegendLabel { objectName: "myScoreLegendLabel" }
        Item { width: 12; height: 1 }
        LegendBadge { iconName: "public"; role: "ColorDark" }
        LegendLabel { objectName: "everyoneScoreLegendLabel"; text: skin.host.everyoneLegend }
    }

    // The axis: a line every 20%, with its label.
    Repeater {
        objectName: "verticalAxis"
        model: 6

        Item {
            id: tick

            required property int index
            readonly property real lineY: skin.chartBottom - 20 * index * skin.pixelsPerPercent

            TextLabel {
                x: 20
                y: tick.lineY - 8
                width: 44
                height: 16
                text: 20 * tick.index + "%"
                font: Theme.typeStyle(13, Font.Normal)
                color: Theme.muted
                horizontalAlignment: Text.AlignRight
            }
            Rectangle {
                x: skin.chartLeft
                y: tick.lineY
                width: skin.chartWidth
                height: tick.index === 0 ? 2 : 1
                color: tick.index === 0 ? Theme.outline : "#ECE9E2"
            }
        }
    }

    Item {
        objectName: "compareChart"
        x: skin.chartLeft
        width: skin.chartWidth
        height: skin.height

        Row {
            Repeater {
                model: skin.host.chartData

                Item {
                    id: course

                    required property var modelData
                    readonly property string courseClass: modelData.courseClass

                    objectName: courseClass + "Compare"
                    width: skin.chartWidth / Math.max(1, skin.host.chartData.length)
                    height: skin.height

                    CompareMyScoreRenderer {
                        objectName: "myScoreColumn"
                        x: course.width / 2 - width - 3
                        value: course.modelData.myAverageScore
                        courseClass: course.courseClass
                    }
                    CompareEveryoneScoreRenderer {
                        objectName: "everyoneScoreColumn"
                        x: course.width / 2 + 3
                        value: course.modelData.everyoneAverageScore
                        courseClass: course.courseClass
                    }
                    CompareAxisLabelRenderer {
                        objectName: "horizontalAxis"
                        y: skin.chartBottom + 16
                        width: course.width
                        label: course.modelData.axisLabel
                    }
                }
            }
        }
    }

    component LegendBadge: Row {
        id: badge

        property string iconName
        property string role

        spacing: Theme.smallGap

        Rectangle {
            width: 36
            height: 36
            radius: 18
            color: Theme.paper

            Icon { anchors.centerIn: parent; name: badge.iconName; size: 22; color: Theme.ink }
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter

            Repeater {
                model: ["reading", "writing", "speaking", "listening"]

                Rectangle {
                    required property string modelData

                    width: 9
                    height: 14
                    color: Theme.courseColor(modelData, badge.role)
                }
            }
        }
    }

    component LegendLabel: TextLabel {
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.typeStyle(15, Font.Normal)
        wrapMode: Text.NoWrap
    }

    // The learner's column, in the course's colour.
    component CompareMyScoreRenderer: CompareColumn {
        colour: Theme.courseColor(courseClass, "Color")
        iconName: "person"
        mine: true
    }

    // Everyone's column, in the course's dark colour.
    component CompareEveryoneScoreRenderer: CompareColumn {
        colour: Theme.courseColor(courseClass, "ColorDark")
        iconName: "public"
    }

    // A course's name under its columns: the copy text of its caption, in the dark colour that the caption
    // in lower case names.
    component CompareAxisLabelRenderer: TextLabel {
        id: axisLabel

        property string label
        readonly property color labelColor: Theme.courseColor(label.toLowerCase(), "ColorDark")

        text: skin.host.copy(label)
        font: Theme.typeStyle(18, Font.Bold)
        color: labelColor
        horizontalAlignment: Text.AlignHCenter
    }

    // A column with its value above it and a badge near its top; only the top corners are round.
    component CompareColumn: Item {
        id: column

        property real value
        property string courseClass
        property color colour
        property string iconName
        property bool mine

        readonly property real barHeight: Math.max(0, Math.min(100, value)) * skin.pixelsPerPercent

        width: 68
        height: skin.height
        Accessible.role: Accessible.StaticText
        Accessible.name: label.text

        Rectangle {
            y: skin.chartBottom - column.barHeight
            width: column.width
            height: column.barHeight
            radius: Math.min(10, height)
            color: column.colour

            Rectangle {
                y: parent.height / 2
                width: parent.width
                height: parent.height / 2
                color: column.colour
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                width: 36
                height: 36
                radius: 18
                visible: parent.height >= 56
                color: Theme.card

                Icon {
                    objectName: column.mine ? "myScoreIcon" : "everyoneScoreIcon"
                    anchors.centerIn: parent
                    name: column.iconName
                    size: 22
                    color: Theme.ink
                }
            }
        }

        TextLabel {
            id: label

            objectName: column.mine ? "myLabel" : "everyoneLabel"
            x: -10
            y: skin.chartBottom - column.barHeight - 26
            width: column.width + 20
            height: 22
            text: column.value + "%"
            font: Theme.typeStyle(18, column.mine ? Font.Bold : Font.Normal)
            color: column.mine ? Theme.ink : Theme.muted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// One course: its coverage, and a column for each unit with a mark for each exercise.
Card {
    id: skin

    required property ProgressCoverageView host
    readonly property color courseColour: Theme.courseColor(host.courseClass, "Color")

    ProgressCourseButtonBar {
        objectName: "progressCourseButtonBar"
        x: 28
        y: 22
    }

    Row {
        x: skin.width - width - 28
        y: 22
        height: Theme.touchSize
        spacing: Theme.largeGap

        LegendEntry { text: skin.host.copy("coverageDoneLegend"); colour: skin.courseColour; done: true }
        LegendEntry { text: skin.host.copy("coverageTodoLegend"); colour: Theme.progressTodo }
    }

    ProgressBarRenderer {
        objectName: "progressBar"
        x: 28
        y: 82
        width: skin.width - 56
        trackColour: Theme.courseColor(skin.host.courseClass, "Tint")
        fillColour: skin.courseColour
    }

    Scroller {
        objectName: "progressCoverageDateGroup"
        x: 28
        y: 146
        width: skin.width - 28 - 4
        height: skin.height - y - Theme.largeGap
        contentHeight: columns.height

        Row {
            id: columns

            width: parent.width - 24
            spacing: Theme.largeGap

            Repeater {
                model: skin.host.unitListCollection

                // The practice zone is shown by its groups, every other unit by its exercises.
                Column {
                    id: block

                    required property var modelData

                    width: Math.max(215, (columns.width - 3 * columns.spacing) / 4)

                    Repeater {
                        model: block.modelData.practice ? 1 : 0

                        CoverageGroupRenderer {
                            objectName: "coverageBlock"
                            width: block.width
                            unit: block.modelData.unit
                        }
                    }
                    Repeater {
                        model: block.modelData.practice ? 0 : 1

                        CoverageUnitRenderer {
                            objectName: "coverageBlock"
                            width: block.width
                            unit: block.modelData.unit
                        }
                    }
                }
            }
        }
    }

    component LegendEntry: Row {
        id: entry

        property color colour
        property bool done
        property alias text: label.text

        spacing: 6

        CoverageMark { anchors.verticalCenter: parent.verticalCenter; colour: entry.colour; done: entry.done }
        TextLabel { id: label; anchors.verticalCenter: parent.verticalCenter; font: Theme.note; color: Theme.muted }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// Every score of one course under its average, in a grid that sorts by a tap on a heading.
Card {
    id: skin

    required property ProgressScoreView host
    readonly property var columnShares: [0.24, 0.31, 0.11, 0.14, 0.20]

    function columnWidth(column: int): real {
        return Math.floor(grid.width * skin.columnShares[column]);
    }

    ProgressCourseButtonBar {
        objectName: "progressCourseButtonBar"
        x: 28
        y: 22
    }

    ProgressBarRenderer {
        objectName: "progressBar"
        x: 28
        y: 82
        width: skin.width - 56
        trackColour: Theme.courseColor(skin.host.courseClass, "Tint")
        fillColour: Theme.courseColor(skin.host.courseClass, "Color")
    }

    Rectangle {
        id: header

        objectName: "scoreGridHeader"
        x: 28
        y: 146
        width: skin.width - 56
        height: Theme.touchSize
        radius: Theme.fieldRadius
        color: Theme.courseColor(skin.host.courseClass, "Tint")
        visible: !skin.host.noScores

        Row {
            Repeater {
                model: skin.host.columnTitles

                BaseButton {
                    id: heading

                    required property string modelData
                    required property int index
                    readonly property bool sorted: index === skin.host.sortColumn

                    objectName: "scoreGridC" + (index + 1)
                    width: skin.columnWidth(index)
                    height: header.height
                    text: modelData
                    Accessible.role: Accessible.ColumnHeader
                    onClicked: skin.host.sortBy(index)

                    contentItem: Row {
                        leftPadding: Theme.gap
                        spacing: 4

                        TextLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: heading.text
                            font: Theme.label
                            color: Theme.ink
                            wrapMode: Text.NoWrap
                            Accessible.ignored: true
                        }
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: heading.sorted
                            name: skin.host.sortAscending ? "arrow_upward" : "arrow_downward"
                            size: 16
                            color: Theme.ink
                        }
                    }
                }
            }
        }
    }

    TableView {
        id: grid

        objectName: "scoreDetailsDataGrid"
        x: 28
        y: header.y + header.height + 4
        width: skin.width - 56 - 4
        height: skin.height - y - Theme.largeGap
        visible: !skin.host.noScores
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: skin.host.tableDataProvider
        columnWidthProvider: (column) => skin.columnWidth(column)
        onWidthChanged: forceLayout()

        delegate: Rectangle {
            id: cell

            required property string display
            required property int row
            required property int column

            implicitHeight: 40
            color: row % 2 === 1 ? Theme.paper : Theme.card

            TextLabel {
                x: Theme.gap
                width: cell.width - 2 * Theme.gap
                height: cell.height
                text: cell.display
                font: cell.column === 1 ? Theme.typeStyle(14, Font.Medium) : Theme.note
                color: cell.column === 1 ? Theme.ink : Theme.muted
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }

    EmptyState {
        objectName: "ScoreEmptyScoreLabelButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        visible: skin.host.noScores
        picture: "tolva/assets/progress/noScores.svg"
        heading: skin.host.copy("ScoreEmptyScoreLabelButton")
        sentence: skin.host.copy("scoreEmptySentence")
    }
}

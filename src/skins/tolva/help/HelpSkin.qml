pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.App
import Bandwise.Skins

// Three pages side by side under the same text; each picture shows another screen. The dots follow the
// scrolling, whichever way the page was reached.
Item {
    id: skin

    required property HelpView host

    Card {
        id: card

        anchors.fill: parent
        anchors.margins: Theme.pageMargin
        anchors.bottomMargin: Theme.pageMargin + 28

        ListView {
            id: scroller

            objectName: "scroller"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            highlightRangeMode: ListView.StrictlyEnforceRange
            pixelAligned: true
            model: skin.host.pageCount

            delegate: Item {
                id: page

                required property int index

                width: scroller.width
                height: scroller.height

                Picture {
                    objectName: "pictureLoader" + (page.index + 1)
                    x: Theme.padding
                    y: Theme.padding
                    width: 360
                    height: 260
                    path: "tolva/help/assets/" + ["helpHome", "helpZone", "helpExercise"][page.index] + ".svg"
                }

                Flickable {
                    id: text

                    x: 360 + 2 * Theme.padding
                    y: Theme.padding
                    width: page.width - x - Theme.padding
                    height: page.height - 2 * Theme.padding
                    contentHeight: flow.y + flow.height
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    objectName: "supportTextFlow" + (page.index + 1)

                    TextLabel {
                        objectName: "supportCaptionSpan" + (page.index + 1)
                        width: text.width
                        text: skin.host.copy("supportCaptionSpan1")
                        font: Theme.heading
                    }
                    InformationText {
                        id: flow

                        objectName: "paragraphContentSpan" + (page.index + 1)
                        y: 44
                        width: text.width
                        columnCount: skin.host.columnCount
                        text: skin.host.copy("paragraphContentSpan1")
                    }
                }
            }
        }
    }

    PageNumberDisplay {
        objectName: "pageNumberDisplay"
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.y + card.height + 10
        count: skin.host.pageCount
        selectedIndex: skin.host.pageAt(scroller.contentX - scroller.originX, scroller.width)
    }
}

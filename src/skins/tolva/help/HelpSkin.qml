pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.App
import Bandwise.Skins

// Three pages side by side under the same text; each picture shows another screen. The dots follow the
// scrolling, whichever way the page was reached.
Item {
    id: skin

    required property HelpView host
    readonly property real dotsHeight: 28
    // The card is as tall as the tallest page needs, up to the room there is, and stands with its dots in
    // the middle of the page.
    readonly property real tallestPage: {
        const pages = scroller.contentItem.children;
        let tallest = 0;
        for (let i = 0; i < pages.length; ++i)
            tallest = Math.max(tallest, pages[i].needed ?? 0);
        return tallest;
    }

    Card {
        id: card

        objectName: "helpCard"
        x: Theme.pageMargin
        width: skin.width - 2 * x
        height: Math.min(skin.height - 2 * Theme.pageMargin - skin.dotsHeight, skin.tallestPage + 2)
        y: Math.round((skin.height - skin.dotsHeight - height) / 2)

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
            // Every page is made at once, so that the card knows the tallest.
            cacheBuffer: Math.max(0, width * skin.host.pageCount)

            delegate: Item {
                id: page

                required property int index
                readonly property real needed: Math.max(picture.height, flow.y + flow.height) + 2 * Theme.padding

                width: scroller.width
                height: scroller.height

                Picture {
                    id: picture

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

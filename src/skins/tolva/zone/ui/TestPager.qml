import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// Tests side by side, one page to the viewport, above two arrows and a row of dots.
Item {
    id: pager

    required property SkinnableComponent texts
    property alias model: list.model
    property alias delegate: list.delegate
    property alias swipeEnabled: list.interactive
    // Where a new set of pages opens.
    property int firstPage
    property bool arrowsLocked
    property bool controlsVisible: true
    readonly property int page: Math.max(0, Math.floor((list.contentX - list.originX + 0.5) / list.width))

    signal scrolled

    function showPage(index: int) {
        list.positionViewAtIndex(index, ListView.Beginning);
    }

    width: 514
    onFirstPageChanged: showPage(firstPage)

    ListView {
        id: list

        objectName: "list"
        width: pager.width
        height: pager.height - (pager.controlsVisible ? controls.height : 0)
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        // The pages never move past the ends, but a drag there is still a drag, which no card takes for a tap.
        boundsBehavior: Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds
        currentIndex: -1
        clip: true
        Accessible.role: Accessible.List
        onModelChanged: pager.showPage(pager.firstPage)
        // A list made hidden has no pages to show until its cards arrive.
        onCountChanged: pager.showPage(pager.firstPage)
        onContentXChanged: pager.scrolled()
    }

    Row {
        id: controls

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: Theme.touchSize
        visible: pager.controlsVisible && list.count > 0
        spacing: Theme.largeGap

        LeftArrowButtonSkin {
            text: pager.texts.copy("previousTest")
            enabled: !pager.arrowsLocked && pager.page > 0
            onClicked: pager.showPage(pager.page - 1)
        }
        PageNumberDisplay {
            objectName: "pageNumberDisplay"
            anchors.verticalCenter: parent.verticalCenter
            count: list.count
            selectedIndex: pager.page
        }
        RightArrowButtonSkin {
            text: pager.texts.copy("nextTest")
            enabled: !pager.arrowsLocked && pager.page < list.count - 1
            onClicked: pager.showPage(pager.page + 1)
        }
    }
}

import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// A section that stays in view, over one that scrolls.
Item {
    id: column

    property string fixedName
    property string scrollingName
    property bool hasFixed
    property color fixedColor: "transparent"
    property real fixedPadding: 0

    Rectangle {
        id: fixedGroup

        objectName: column.fixedName + "Group"
        x: Theme.padding
        y: Theme.largeGap
        z: 1
        width: column.width - 2 * Theme.padding
        height: fixedText.height + 2 * column.fixedPadding
        visible: column.hasFixed
        radius: 14
        color: column.fixedColor

        XHTMLRichText {
            id: fixedText

            objectName: column.fixedName + "RichText"
            x: column.fixedPadding
            y: column.fixedPadding
            width: fixedGroup.width - 2 * column.fixedPadding
        }
    }

    Scroller {
        id: scroller

        objectName: column.scrollingName + "Group"
        y: column.hasFixed ? fixedGroup.y + fixedGroup.height + 4 : 0
        width: column.width - 4
        height: column.height - y
        contentHeight: scrollingText.y + scrollingText.height

        XHTMLRichText {
            id: scrollingText

            objectName: column.scrollingName + "RichText"
            x: Theme.padding
            y: column.hasFixed ? Theme.smallGap : Theme.largeGap
            width: scroller.width - x - scroller.barSpace - 4
        }
    }
}

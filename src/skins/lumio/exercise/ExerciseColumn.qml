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
        height: visible ? fixedText.height + 2 * column.fixedPadding : 0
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

        // Every turn of the wheel moves the text the same 32, however far the platform would take it.
        WheelHandler {
            target: null
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: (wheel) => {
                const step = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.pixelDelta.y;
                if (step === 0)
                    return;
                const bottom = Math.max(scroller.originY,
                                        scroller.originY + scroller.contentHeight + scroller.bottomMargin - scroller.height);
                scroller.contentY = Math.min(bottom, Math.max(scroller.originY, scroller.contentY - Math.sign(step) * 32));
            }
        }

        XHTMLRichText {
            id: scrollingText

            objectName: column.scrollingName + "RichText"
            x: Theme.padding
            y: column.hasFixed ? Theme.smallGap : Theme.largeGap
            width: scroller.width - x - scroller.barSpace - 4
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.Framework
import Bandwise.Skins

Item {
    id: skin

    required property PatchedSpinnerList host
    readonly property SpinnerDropDownList list: host.list
    // With an even number of rows, the upper of the two in the middle.
    readonly property int centreRow: Math.max(0, Math.floor((host.rowCount - 1) / 2))
    readonly property real rowWidth: wheel.width
    // A row of the wheel: a delegate with `index` and `modelData`, which calls `tap` with its index.
    property Component row: plainRow

    function select(index: int) {
        wheel.currentIndex = index;
        list.selectedIndex = index;
    }

    function tap(index: int) {
        const wasCentred = index === wheel.currentIndex;
        select(index);
        if (wasCentred)
            list.closeDropDown();
    }

    function widestItem(): int {
        return Math.max(0, ...Array.from(list.items, item => metrics.advanceWidth(item)));
    }

    function step(rows: int) {
        if (wheel.count > 0)
            select((wheel.currentIndex + rows + wheel.count) % wheel.count);
    }

    Component.onCompleted: {
        wheel.positionViewAtIndex(Math.max(0, list.selectedIndex), PathView.SnapPosition);
        wheel.currentIndex = Math.max(0, list.selectedIndex);
    }
    Keys.onUpPressed: step(-1)
    Keys.onDownPressed: step(1)
    Keys.onReturnPressed: tap(wheel.currentIndex)
    Keys.onEscapePressed: list.closeDropDown()

    // A press outside goes on to what it hit, unless that is the list, which would open again.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => mouse.accepted = skin.list.controller.press(Qt.point(mouse.x, mouse.y))
        onReleased: skin.list.closeDropDown()
        onWheel: skin.list.closeDropDown()
    }

    Card {
        id: frame

        readonly property real below: skin.host.anchor.bottom + 4
        readonly property real above: skin.host.anchor.top - 4 - height

        objectName: "popUp"
        x: Math.round(Math.max(Theme.smallGap, Math.min(skin.host.anchor.left, skin.width - width - Theme.smallGap)))
        y: Math.round(below + height <= skin.height ? below : above >= 0 ? above : (skin.height - height) / 2)
        width: Math.min(skin.width - 2 * Theme.smallGap,
                        Math.max(120, skin.host.anchor.width, skin.widestItem() + 2 * Theme.padding))
        height: wheel.height + 2 * wheel.y
        radius: Theme.buttonRadius
        border.color: Theme.outline

        FontMetrics { id: metrics; font: Theme.button }

        InputShield { anchors.fill: parent }

        Rectangle {
            x: wheel.x
            y: wheel.y + skin.centreRow * Theme.touchSize
            width: wheel.width
            height: Theme.touchSize
            visible: wheel.count > 0
            radius: Theme.smallGap
            color: skin.list.selectedIndex >= 0 ? Theme.mist : "transparent"
            border.color: Theme.textOnNavy
        }

        PathView {
            id: wheel
            objectName: "spinnerList"
            x: 6
            y: 6
            width: frame.width - 2 * x
            height: skin.host.rowCount * Theme.touchSize
            clip: true
            model: skin.list.items
            pathItemCount: skin.host.rowCount
            preferredHighlightBegin: (skin.centreRow + 0.5) / Math.max(1, skin.host.rowCount)
            preferredHighlightEnd: preferredHighlightBegin
            highlightMoveDuration: 150
            dragMargin: width
            interactive: count > 1
            Accessible.role: Accessible.List
            onMovementEnded: skin.list.selectedIndex = currentIndex

            path: Path {
                startX: wheel.width / 2
                PathLine { x: wheel.width / 2; y: wheel.height }
            }

            delegate: skin.row
        }
    }

    Component {
        id: plainRow

        BaseButton {
            id: row

            required property int index
            required property string modelData

            objectName: "row"
            width: skin.rowWidth
            height: Theme.touchSize
            horizontalPadding: Theme.gap
            text: modelData
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.ListItem
            onClicked: skin.tap(index)

            contentItem: TextLabel {
                text: row.text
                font: row.index === skin.list.selectedIndex ? Theme.button : Theme.body
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}

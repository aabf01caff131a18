import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The frame that all title-window skins share. The window's styles `popUpBarColor`, `popUpBarAlpha` and
// `popUpBarTextColor` paint the title bar, `borderColor` and `borderAlpha` the border, and `cornerRadius` rounds
// the bottom while there is a control bar.
Item {
    id: frame

    required property TitleWindow host

    property size minimumSize
    property size maximumSize: Qt.size(Infinity, Infinity)
    property real topRadius: Theme.windowRadius
    property real bottomRadius: topRadius
    property real barHeight: 52
    property bool borderVisible: false
    // The gap around the background and the contents, which a skin without a border may ask for.
    property real inset: 0
    // Behind another window, the title bar of a skin that dims turns this flat grey.
    property bool dimsWhenInactive: false
    property color backgroundColor: Theme.card
    readonly property bool inactive: host.currentState.startsWith("inactive")
    readonly property bool withControls: host.currentState.endsWith("WithControlBar")
    readonly property real shownBottomRadius: withControls ? host.styles["cornerRadius"] ?? bottomRadius : bottomRadius
    readonly property real controlBarHeight: withControls ? controlBar.implicitHeight + 2 * Theme.gap : 0
    property color barColor: host.styles["popUpBarColor"] ?? Theme.navy
    readonly property real barAlpha: host.styles["popUpBarAlpha"] ?? 1
    // The bar as it is painted. Whatever colours a document gives it, its title and close button stay readable.
    readonly property color barFill: dimsWhenInactive && inactive ? Theme.inactiveBar
                                                                  : Qt.tint(Theme.card, Qt.alpha(barColor, barAlpha))
    readonly property color barTextColor: Theme.readableOn(host.styles["popUpBarTextColor"] ?? Theme.card, barFill)
    // The close button and anything else that lies on the title bar.
    default property alias barItems: topGroup.data

    implicitWidth: Math.max(minimumSize.width, Math.min(content.implicitWidth + 2 * inset, maximumSize.width))
    implicitHeight: Math.max(minimumSize.height, Math.min(content.y + content.implicitHeight + controlBarHeight + inset,
                                                             maximumSize.height))
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Dialog
    Accessible.name: host.title

    // A window that has no cover behind it stands out by a border and a flat underlay, which falls further and
    // darker while another window lies in front.
    Rectangle {
        objectName: "dropShadow"
        x: -4
        y: frame.inactive ? 7 : 2
        width: frame.width + 8
        height: frame.height + 6 - y + 2
        radius: frame.topRadius + 4
        visible: frame.host.styles["dropShadowVisible"] ?? frame.borderVisible
        color: frame.inactive ? Qt.alpha(Theme.navy, 0.22) : Theme.underlay
    }

    InputShield {
        anchors.fill: parent
    }

    CornerBox {
        objectName: "background"
        anchors.fill: parent
        anchors.margins: frame.inset
        color: frame.backgroundColor
        topRadius: frame.topRadius
        bottomRadius: frame.shownBottomRadius
    }

    Item {
        id: topGroup

        x: frame.inset
        y: frame.inset
        width: frame.width - 2 * frame.inset
        height: frame.barHeight
        visible: height > 0

        CornerBox {
            objectName: "tbFill"
            anchors.fill: parent
            color: frame.barFill
            topRadius: frame.topRadius
        }
        TextLabel {
            objectName: "titleDisplay"
            anchors.fill: parent
            leftPadding: Theme.padding
            rightPadding: frame.barHeight + Theme.smallGap
            text: frame.host.title
            font: Theme.subheading
            color: frame.barTextColor
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }

    MouseArea {
        property point grip

        objectName: "moveArea"
        width: frame.width - (frame.host.closeButtonVisible ? height + Theme.smallGap : 0)
        height: Math.max(frame.barHeight, Theme.padding)
        onPressed: grip = Qt.point(mouseX, mouseY)
        onPositionChanged: frame.host.dragTo(frame.host.x + mouseX - grip.x, frame.host.y + mouseY - grip.y)
    }

    Slot {
        id: content

        objectName: "contentGroup"
        x: frame.inset
        y: frame.inset + frame.barHeight
        width: frame.width - 2 * frame.inset
        height: frame.height - y - frame.controlBarHeight - frame.inset
        item: frame.host.content
    }

    // The control bar, along the bottom edge, with the rounding that the bottom corners take meanwhile.
    CornerBox {
        objectName: "bottomGroup"
        x: frame.inset
        y: frame.height - frame.inset - height
        width: frame.width - 2 * frame.inset
        height: frame.controlBarHeight
        visible: frame.withControls
        color: Theme.paper
        bottomRadius: frame.shownBottomRadius

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.hairline
        }
        Slot {
            id: controlBar

            objectName: "controlBarGroup"
            anchors.right: parent.right
            anchors.rightMargin: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            item: frame.withControls ? frame.host.controlBarContent : null
        }
    }

    Rectangle {
        objectName: "border"
        anchors.fill: parent
        visible: frame.borderVisible
        color: "transparent"
        radius: frame.topRadius
        border.color: Qt.alpha(frame.host.styles["borderColor"] ?? frame.barColor, frame.host.styles["borderAlpha"] ?? 1)
    }
}

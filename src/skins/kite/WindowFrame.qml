import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The frame that all title-window skins share. The window's styles `popUpBarColor`, `popUpBarAlpha` and
// `popUpBarTextColor` paint the title bar, `borderColor` and `borderAlpha` the border, and `cornerRadius` rounds
// the bottom while there is a control bar. `chromeColor` tints everything but the background, the title, the
// content and the border.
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
    // Whether the skin has a fill of its own over the background, and lines along the title bar.
    property bool hasBackgroundFill: false
    property bool hasBarLines: false
    property color backgroundColor: Theme.card
    readonly property bool inactive: host.currentState.startsWith("inactive")
    readonly property bool withControls: host.currentState.endsWith("WithControlBar")
    readonly property real shownBottomRadius: withControls ? host.styles["cornerRadius"] ?? bottomRadius : bottomRadius
    readonly property real controlBarHeight: withControls ? controlBar.implicitHeight + 2 * Theme.gap : 0
    readonly property color chromeColor: host.styles["chromeColor"] ?? Theme.navy
    property color barColor: host.styles["popUpBarColor"] ?? chromeColor
    readonly property real barAlpha: host.styles["popUpBarAlpha"] ?? 1
    // The bar as it is painted. Whatever colours a document gives it, its title and close button stay readable.
    readonly property color barFill: dimsWhenInactive && inactive ? Theme.inactiveBar
                                                                  : Qt.tint(Theme.card, Qt.alpha(barColor, barAlpha))
    readonly property color barTextColor: Theme.readableOn(host.styles["popUpBarTextColor"] ?? Theme.card, barFill)
    // The close button and anything else that lies on the title bar.
    default property alias barItems: topGroup.data

    implicitWidth: Math.max(minimumSize.width, Math.min(content.implicitWidth + 2 * inset, maximumSize.width))
    implicitHeight: Math.max(minimumSize.height, Math.min(content.y + content.implicitHeight + controlBarHeight + 2 * inset,
                                                             maximumSize.height))
    opacity: host.currentState.startsWith("disabled") ? Theme.disabledOpacity : 1
    Accessible.role: Accessible.Dialog
    Accessible.name: host.title

    // A window that has no cover behind it stands out by a border and a flat underlay, which falls further and
    // darker while another window lies in front.
    CornerShape {
        objectName: "dropShadow"
        x: -4
        y: frame.inactive ? 7 : 2
        width: frame.width + 8
        height: frame.height + 6 - y + 2
        topRadius: frame.topRadius + 4
        bottomRadius: frame.shownBottomRadius + 4
        visible: frame.host.styles["dropShadowVisible"] ?? frame.borderVisible
        color: Qt.alpha(frame.chromeColor, frame.inactive ? 0.22 : 0.1)
    }

    InputShield {
        anchors.fill: parent
    }

    CornerShape {
        objectName: "background"
        anchors.fill: parent
        anchors.margins: frame.inset
        color: frame.hasBackgroundFill ? "transparent" : frame.backgroundColor
        topRadius: frame.topRadius
        bottomRadius: frame.shownBottomRadius

        CornerShape {
            objectName: "backgroundFill"
            anchors.fill: parent
            visible: frame.hasBackgroundFill
            color: frame.backgroundColor
            topRadius: frame.topRadius
            bottomRadius: frame.shownBottomRadius
        }
    }

    // The title bar, the content and the control bar.
    Item {
        id: contents

        objectName: "contents"
        anchors.fill: parent
        anchors.margins: frame.inset

        Item {
            id: topGroup

            objectName: "topGroup"
            width: contents.width
            height: frame.barHeight
            visible: height > 0

            // The bar is the top of the window's own shape, so that it takes the window's corners.
            Item {
                objectName: "topGroupMask"
                anchors.fill: parent
                clip: true

                Item {
                    objectName: "topMaskRect"
                    width: contents.width
                    height: contents.height

                    CornerShape {
                        objectName: "tbFill"
                        anchors.fill: parent
                        color: frame.barFill
                        topRadius: frame.topRadius
                        bottomRadius: frame.shownBottomRadius
                    }
                }
            }
            Rectangle {
                objectName: "tbHilite"
                x: frame.topRadius
                y: 1
                width: parent.width - 2 * x
                height: 1
                visible: frame.hasBarLines
                color: Qt.alpha(Theme.card, 0.2)
            }
            Rectangle {
                objectName: "tbDiv"
                y: parent.height - height
                width: parent.width
                height: 1
                visible: frame.hasBarLines
                color: Qt.darker(frame.barFill, 1.3)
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

        Slot {
            id: content

            objectName: "contentGroup"
            y: frame.barHeight
            width: contents.width
            height: contents.height - y - frame.controlBarHeight
            item: frame.host.content
        }

        // The control bar, along the bottom edge, with the rounding that the bottom corners take meanwhile.
        Item {
            objectName: "bottomGroup"
            y: contents.height - height
            width: contents.width
            height: frame.controlBarHeight
            visible: frame.withControls

            Item {
                objectName: "bottomGroupMask"
                anchors.fill: parent
                clip: true

                CornerShape {
                    objectName: "bottomMaskRect"
                    y: parent.height - height
                    width: contents.width
                    height: contents.height
                    color: Qt.tint(Theme.paper, Qt.alpha(frame.chromeColor, 0.04))
                    topRadius: frame.topRadius
                    bottomRadius: frame.shownBottomRadius
                }
            }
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
    }

    MouseArea {
        property point grip

        objectName: "moveArea"
        width: frame.width - (frame.host.closeButtonVisible ? height + Theme.smallGap : 0)
        height: Math.max(frame.barHeight, Theme.padding)
        onPressed: grip = Qt.point(mouseX, mouseY)
        onPositionChanged: frame.host.dragTo(frame.host.x + mouseX - grip.x, frame.host.y + mouseY - grip.y)
    }

    Item {
        objectName: "border"
        anchors.fill: parent
        visible: frame.borderVisible

        CornerShape {
            objectName: "borderStroke"
            anchors.fill: parent
            borderColor: Qt.alpha(frame.host.styles["borderColor"] ?? frame.barColor,
                                  frame.host.styles["borderAlpha"] ?? 1)
            topRadius: frame.topRadius
            bottomRadius: frame.shownBottomRadius
        }
    }
}

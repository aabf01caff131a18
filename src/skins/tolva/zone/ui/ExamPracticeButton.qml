import QtQuick
import Bandwise.Skins

// A picture over a coloured caption strip.
BaseButton {
    id: control

    property url thumbnailSource
    // Artwork of the application's own keeps no copy of its pixels beside the window's; a picture from the
    // server is an ordinary image.
    readonly property string drawnSource: Theme.artwork(thumbnailSource, false)
    property color pictureBackgroundColor: Theme.mist
    property color textBackgroundColor: Theme.navy
    property bool isBottomLeftRound: true
    property bool isBottomRightRound: true
    property real stripHeight: 54
    // With the arrow the caption stands on the left, without it in the middle.
    property bool arrowVisible: true

    radius: Theme.cardRadius
    font: Theme.subheading
    // Its overlapping shapes would show through each other if they faded, so it is veiled instead.
    opacity: 1

    component Shaded: CornerBox {
        property color fill
        property bool down

        color: down ? Theme.pressed(fill) : fill
    }

    // Only a mouse over it shades it: a finger leaves a hover behind, which would keep it looking pressed.
    HoverHandler {
        id: mouseOver

        acceptedDevices: PointerDevice.Mouse
    }

    Item {
        anchors.fill: parent
        Shaded {
            width: control.width
            height: strip.y
            topRadius: control.radius
            fill: control.pictureBackgroundColor
            down: control.down || (mouseOver.hovered && Application.styleHints.useHoverEffects)

            Image {
                objectName: "iconDisplay"
                anchors.fill: parent
                source: width > 0 && height > 0 ? control.drawnSource : ""
                sourceSize.height: Math.ceil(height * Theme.pixelRatio)
                fillMode: Image.PreserveAspectFit
                verticalAlignment: Image.AlignBottom
            }
        }

        Shaded {
            id: strip
            y: control.height - height
            width: control.width
            height: control.stripHeight
            bottomRadius: control.radius
            fill: control.textBackgroundColor
            down: control.down

            // Squares off the corners that are not to be round.
            Rectangle {
                x: control.isBottomLeftRound ? strip.width / 2 : 0
                width: (control.isBottomRightRound ? strip.width / 2 : strip.width) - x
                height: strip.height
                color: strip.color
            }

            TextLabel {
                objectName: "labelDisplay"
                anchors.fill: parent
                leftPadding: control.arrowVisible ? Theme.largeGap : Theme.smallGap
                rightPadding: control.arrowVisible ? 46 : Theme.smallGap
                text: control.text
                font: control.font
                color: Theme.card
                horizontalAlignment: control.arrowVisible ? Text.AlignLeft : Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                Accessible.ignored: true
            }

            Icon {
                x: strip.width - width - Theme.largeGap
                anchors.verticalCenter: parent.verticalCenter
                visible: control.arrowVisible
                name: "arrow_forward"
                size: 22
                color: Theme.card
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: !control.enabled
        radius: control.radius
        color: Theme.card
        opacity: Theme.disabledOpacity
    }
}

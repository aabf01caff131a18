import QtQuick
import Bandwise.Skins

// What both looks of the picture button share: a picture area above the caption strip, which darken under
// a mouse or a finger, and a veil while the button is disabled. A look puts its picture in `pictureArea`.
Item {
    id: skin

    required property PictureButton host
    readonly property alias pictureArea: picture
    // Only a mouse over it shades it: a finger leaves a hover behind, which would keep it looking pressed.
    readonly property bool pointedAt: mouseOver.hovered && Application.styleHints.useHoverEffects
    // The strip keeps the arrow's room either way; a look that draws an arrow of its own sets this false.
    property bool drawsArrow: host.arrowVisible

    state: !host.enabled ? "disabled" : host.down ? "down" : pointedAt ? "over" : "up"
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" }
    ]

    component Shaded: CornerBox {
        property color fill
        property bool shaded

        color: shaded ? Theme.pressed(fill) : fill
    }

    HoverHandler {
        id: mouseOver

        acceptedDevices: PointerDevice.Mouse
    }

    // The look lays its buttons flat, so both underlays draw nothing.
    FlatUnderlay {
        objectName: "dropShadowFilterLeft"
        anchors.fill: parent
        radius: skin.host.radius
    }
    FlatUnderlay {
        objectName: "dropShadowFilterRight"
        anchors.fill: parent
        radius: skin.host.radius
    }

    Shaded {
        id: picture

        width: skin.width
        height: strip.y
        topRadius: skin.host.radius
        fill: skin.host.pictureBackgroundColor
        shaded: skin.state === "over" || skin.state === "down"
    }

    Shaded {
        id: strip

        y: skin.height - height
        width: skin.width
        height: skin.host.stripHeight
        // A button of its strip alone is round all round.
        topRadius: y > 0 ? 0 : skin.host.radius
        bottomRadius: skin.host.radius
        fill: skin.host.textBackgroundColor
        shaded: skin.state === "down"

        // Squares off the corners that are not to be round.
        Rectangle {
            x: skin.host.isBottomLeftRound ? strip.width / 2 : 0
            width: (skin.host.isBottomRightRound ? strip.width / 2 : strip.width) - x
            height: strip.height
            color: strip.color
        }

        TextLabel {
            objectName: "labelDisplay"
            anchors.fill: parent
            leftPadding: skin.host.arrowVisible ? Theme.largeGap : Theme.smallGap
            rightPadding: skin.host.arrowVisible ? 46 : Theme.smallGap
            text: skin.host.text
            font: skin.host.font
            color: Theme.card
            horizontalAlignment: skin.host.arrowVisible ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        Icon {
            x: strip.width - width - Theme.largeGap
            anchors.verticalCenter: parent.verticalCenter
            visible: skin.drawsArrow
            name: "arrow_forward"
            size: 22
            color: Theme.card
        }
    }

    // Drawn as the button at half opacity over the white card that it stands on.
    Rectangle {
        anchors.fill: parent
        visible: skin.state === "disabled"
        radius: skin.host.radius
        color: Theme.card
        opacity: Theme.disabledOpacity
    }
}

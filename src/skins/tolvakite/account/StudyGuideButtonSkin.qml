import QtQuick
import Bandwise.Skins

// The look of a study guide: its picture on the tint of its subject, with its name below. The picture by
// the row's index, its lit version under the pointer and while pressed.
Item {
    id: skin

    required property BaseButton host
    required property int itemIndex
    required property color tint

    // At least 21 by 21.
    implicitWidth: 102
    implicitHeight: 92
    state: !skin.host.enabled ? "disabled" : skin.host.down ? "down" : hover.hovered ? "over" : "up"
    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { picture.lit: true } },
        State { name: "down"; PropertyChanges { picture.lit: true; plate.color: Theme.pressed(skin.tint) } },
        State { name: "disabled"; PropertyChanges { skin.opacity: Theme.disabledOpacity } }
    ]

    // A finger that has lifted leaves no pointer over the guide.
    HoverHandler {
        id: hover
    }

    Rectangle {
        id: plate

        width: skin.width
        height: skin.height
        radius: skin.host.radius
        color: skin.tint
    }
    Picture {
        id: picture

        property bool lit

        objectName: "iconDisplay"
        x: Math.round((skin.width - width) / 2)
        width: 102
        height: 68
        path: "tolvakite/account/assets/" + (lit ? "studyGuideMouseover" : "studyGuide") + (skin.itemIndex + 1) + ".svg"
    }
    TextLabel {
        objectName: "labelDisplay"
        y: 68
        width: skin.width
        height: 20
        text: skin.host.text
        font: Theme.label
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

import QtQuick
import Bandwise.Skins

// One study guide: its picture on the tint of its subject, and its name.
BaseButton {
    id: button

    property int itemIndex
    property color tint: Theme.mist

    implicitWidth: 102
    implicitHeight: 92
    radius: Theme.buttonRadius

    background: Rectangle {
        radius: button.radius
        color: button.down ? Theme.pressed(button.tint) : button.tint
    }

    HoverHandler {
        id: hover
    }

    contentItem: Item {
        Picture {
            objectName: "iconDisplay"
            x: Math.round((parent.width - width) / 2)
            width: 102
            height: 68
            path: "tolvakite/account/assets/" + (hover.hovered || button.down ? "studyGuideMouseover" : "studyGuide")
                  + (button.itemIndex + 1) + ".svg"
        }
        TextLabel {
            objectName: "labelDisplay"
            y: 68
            width: parent.width
            height: 20
            text: button.text
            font: Theme.label
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}

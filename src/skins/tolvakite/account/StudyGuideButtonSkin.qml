import QtQuick
import Bandwise.App
import Bandwise.Skins

// The look of a study guide: its picture on the tint of its subject, with its name below. The picture by
// the row's index, its lit version under the pointer and while pressed.
BaseButton {
    id: skin

    required property StudyGuideButton host
    readonly property color tint: [Theme.readingTint, Theme.writingTint, Theme.speakingTint, Theme.listeningTint,
                                   Theme.mist, Theme.mist][host.itemIndex] ?? Theme.mist
    property bool lit
    property color plateColor: tint

    // At least 21 by 21.
    implicitWidth: 102
    implicitHeight: 92
    enabled: host.enabled
    text: host.label
    // The look fades a disabled guide itself.
    opacity: 1
    padding: 0
    hoverEnabled: true
    state: !enabled ? "disabled" : down ? "down" : hover.hovered ? "over" : "up"
    states: [
        State { name: "up" },
        State { name: "over"; PropertyChanges { skin.lit: true } },
        State { name: "down"; PropertyChanges { skin.lit: true; skin.plateColor: Theme.pressed(skin.tint) } },
        State { name: "disabled"; PropertyChanges { skin.opacity: Theme.disabledOpacity } }
    ]
    onClicked: host.click()

    // A finger that has lifted leaves no pointer over the guide.
    HoverHandler {
        id: hover
    }

    background: Rectangle {
        radius: skin.radius
        color: skin.plateColor
    }
    contentItem: Item {
        Picture {
            objectName: "iconDisplay"
            x: Math.round((parent.width - width) / 2)
            width: 102
            height: 68
            path: "tolvakite/account/assets/" + (skin.lit ? "studyGuideMouseover" : "studyGuide") + (skin.host.itemIndex + 1) + ".svg"
        }
        TextLabel {
            objectName: "labelDisplay"
            y: 68
            width: parent.width
            height: 20
            text: skin.text
            font: Theme.label
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}

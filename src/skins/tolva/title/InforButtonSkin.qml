import QtQuick
import Bandwise.App
import Bandwise.Skins

// The face of an information button: its rich text on a shaded card over a flat underlay. Pressed or under
// the pointer, the three shades darken together.
Item {
    id: skin

    required property InforButton host
    readonly property string look: !host.enabled ? "disabled" : area.pressed ? "down" : area.containsMouse ? "over" : "up"
    readonly property bool lit: look === "down" || look === "over"

    implicitWidth: textDisplay.implicitWidth + 2 * Theme.largeGap
    implicitHeight: Math.max(Theme.touchSize, textDisplay.implicitHeight + 2 * Theme.gap)
    opacity: host.enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        objectName: "dropShadow"
        y: 2
        width: skin.width
        height: skin.height
        radius: Theme.buttonRadius
        color: Theme.underlay
    }
    Rectangle {
        objectName: "background"
        width: skin.width
        height: skin.height
        radius: Theme.buttonRadius
        border.color: Theme.hairline
        gradient: Gradient {
            GradientStop { position: 0; color: skin.lit ? Theme.pressed("#FFFFFF") : "#FFFFFF" }
            GradientStop { position: 0.5; color: skin.lit ? Theme.pressed(Theme.paper) : Theme.paper }
            GradientStop { position: 1; color: skin.lit ? Theme.pressed(Theme.mist) : Theme.mist }
        }
    }
    RichLabel {
        id: textDisplay

        objectName: "textDisplay"
        x: Theme.largeGap
        y: Theme.gap
        width: skin.width > 0 ? skin.width - 2 * x : undefined
        text: skin.host.richTextFlow
        fontSize: Theme.note.pixelSize
        lineHeight: 20
        paragraphSpacing: 0
    }
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        enabled: skin.host.enabled
        onClicked: skin.host.click()
    }
}

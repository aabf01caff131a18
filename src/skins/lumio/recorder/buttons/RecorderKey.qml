import QtQuick
import Bandwise.Skins

// A key whose face rises under the pointer and sinks when pressed. It shows its icon, or else its text.
BaseButton {
    id: key

    property string iconName
    property color faceColor: Theme.recorderKey
    property color baseColor: Theme.recorderKeyBase
    property color upColor: Theme.card
    property color overColor: Theme.recorderKeyHover
    property color downColor: Theme.recorderKeyPressed
    readonly property color symbolColor: !enabled ? Theme.recorderKeyDisabled : down ? downColor : hovered ? overColor : upColor

    implicitWidth: iconName ? Theme.touchSize : Math.max(60, Math.ceil(caption.implicitWidth) + 26)

    Rectangle {
        y: 4
        width: key.width
        height: key.height - y
        radius: key.radius
        color: key.baseColor
    }
    Rectangle {
        y: !key.enabled ? 0 : key.down ? 1 : key.hovered ? -1 : 0
        width: key.width
        height: key.height - 3
        radius: key.radius
        color: key.faceColor
        border.color: key.faceColor === Theme.recorderKey ? key.faceColor : key.baseColor

        Icon {
            anchors.centerIn: parent
            name: key.iconName
            color: key.symbolColor
        }
        TextLabel {
            id: caption

            anchors.centerIn: parent
            visible: !key.iconName
            text: key.text
            font: Theme.typeStyle(14, Font.Medium)
            color: key.symbolColor
            Accessible.ignored: true
        }
    }
}

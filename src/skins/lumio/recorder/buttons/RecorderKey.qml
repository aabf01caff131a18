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
    // The grey symbol alone shows that a key is off.
    opacity: 1
    // A key drawn lower than a finger keeps a touch area of full height around it.
    containmentMask: height < Theme.touchSize ? touchArea : null

    Item {
        id: touchArea

        y: (key.height - height) / 2
        width: key.width
        height: Theme.touchSize
    }

    Rectangle {
        y: Math.min(4, key.height / 8)
        width: key.width
        height: key.height - y
        radius: key.radius
        color: key.baseColor
    }
    Rectangle {
        y: !key.enabled ? 0 : key.down ? 1 : key.hovered ? -1 : 0
        width: key.width
        height: key.height - Math.min(3, key.height / 10)
        radius: Math.min(key.radius, key.height / 3)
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

import QtQuick
import Bandwise.Skins

// Lies over a list, beside which it is declared, and explains the disabled row under the pointer or a finger.
Item {
    id: watcher

    required property ListView target
    property alias text: tip.text
    property Item disabledRow: null

    function pointAt(position: point) {
        const row = target.itemAt(position.x + target.contentX, position.y + target.contentY);
        if (!row || row === disabledRow)
            return;
        disabledRow = row.enabled ? null : row;
        bubble.spot = position;
    }

    anchors.fill: target

    HoverHandler {
        onPointChanged: if (hovered) watcher.pointAt(point.position)
        onHoveredChanged: if (!hovered && !linger.running) watcher.disabledRow = null
    }

    PointHandler {
        id: finger
        acceptedDevices: PointerDevice.TouchScreen
        onActiveChanged: {
            if (finger.active)
                watcher.pointAt(finger.point.position);
            linger.restart();
        }
    }

    // A finger hides what is under it, so its tip stays for a moment after it lifts.
    Timer {
        id: linger
        interval: 1500
        onTriggered: if (!finger.active) watcher.disabledRow = null
    }

    Rectangle {
        id: bubble

        property point spot

        objectName: "toolTip"
        x: Math.round(Math.max(Theme.smallGap, Math.min(spot.x - width / 2, watcher.width - width - Theme.smallGap)))
        y: Math.round(spot.y - height - Theme.largeGap)
        width: tip.implicitWidth
        height: tip.implicitHeight
        visible: watcher.disabledRow !== null
        radius: Theme.fieldRadius
        color: Theme.ink

        TextLabel {
            id: tip
            padding: 10
            font: Theme.note
            color: Theme.card
            Accessible.role: Accessible.ToolTip
        }
    }
}

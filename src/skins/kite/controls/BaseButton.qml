pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

// What every tappable thing shares: accessible name and role, keyboard focus and a full-size touch area.
// It draws nothing of its own; `text` is its accessible name.
T.AbstractButton {
    id: control

    property real radius: Theme.buttonRadius
    property string toolTip

    implicitWidth: Math.max(Theme.touchSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    font: Theme.button
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: toolTip
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    FocusRing {
        visible: control.visualFocus
        radius: control.radius + 3
    }
    // Most buttons have no tip, and so need not pay for one.
    Repeater {
        model: control.toolTip !== "" ? 1 : 0

        HoverTip {
            text: control.toolTip
        }
    }
}

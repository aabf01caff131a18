import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// A button of a button bar, which gives it its label and selection; its state names how it is drawn.
BaseButton {
    id: button

    property ButtonBar bar
    property int index: -1
    property real minimumWidth
    readonly property bool selected: bar !== null && index === bar.selectedIndex

    objectName: (bar?.items[index]?.data ?? "") + "Button"
    text: bar?.items[index]?.label ?? ""
    state: !enabled ? (selected ? "disabledAndSelected" : "disabled")
         : down ? (selected ? "downAndSelected" : "down")
         : hovered ? (selected ? "overAndSelected" : "over")
         : selected ? "upAndSelected" : "up"
    implicitWidth: Math.max(minimumWidth, implicitContentWidth + leftPadding + rightPadding)
    // A selected tab stays legible when the bar is switched off.
    opacity: enabled || selected ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected
    onClicked: bar.select(index)
}

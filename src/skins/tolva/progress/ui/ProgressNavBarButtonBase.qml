import QtQuick
import Bandwise.Skins

// Words alone, whose colour tells the state; the bar draws what stands behind them.
BarButton {
    id: tab

    minimumWidth: 70
    leftPadding: 16
    rightPadding: 16

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: TextLabel {
        objectName: "labelDisplay"
        text: tab.text
        // Large enough to count as large text, which the lighter states need.
        font: Theme.typeStyle(19, Font.Bold)
        // A selected tab keeps its dark words on the plate while a pointer rests on it or presses it.
        color: tab.selected ? Theme.progressTabSelected
             : tab.state === "up" ? Theme.progressTabRest
             : tab.state === "over" ? Theme.progressTabOver
             : Theme.outline
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

import QtQuick
import Bandwise.Skins

// Where the wheel and the panel stand. The pop-out, which lies in the title's skin, covers the wheel's area.
Item {
    id: layout

    readonly property real panelWidth: 518
    readonly property real margin: Math.max(Theme.pageMargin, Math.round((width - 1080) / 2))
    readonly property rect panelArea: Qt.rect(width - margin - panelWidth, 13, panelWidth, height - 27)
    readonly property rect wheelArea: Qt.rect(margin, panelArea.y, panelArea.x - margin - Theme.largeGap,
                                              panelArea.height)
}

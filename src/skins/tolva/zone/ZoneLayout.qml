import QtQuick
import Bandwise.Skins

// Where the wheel and the panel stand. The pop-out, which lies in the title's skin, covers the wheel's area.
Item {
    id: layout

    // The panel keeps its drawn width on a small screen and takes half the page on a larger one, so that
    // the page margins stay those of every other screen.
    readonly property real margin: Theme.pageMargin
    readonly property real panelWidth: Math.max(518, Math.round((width - 2 * margin - Theme.largeGap) / 2))
    readonly property rect panelArea: Qt.rect(width - margin - panelWidth, 13, panelWidth, height - 27)
    readonly property rect wheelArea: Qt.rect(margin, panelArea.y, panelArea.x - margin - Theme.largeGap,
                                              panelArea.height)
}

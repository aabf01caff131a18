import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// A tick or a cross, with a little room on either side.
Item {
    id: skin

    required property SkinnableComponent host

    readonly property bool correct: host.styleName === "correctIcon"

    implicitWidth: 26
    implicitHeight: 20
    Accessible.role: Accessible.Graphic
    Accessible.name: host.copy(correct ? "markingCorrect" : "markingWrong")

    MarkBadge {
        x: 2
        width: 20
        color: skin.correct ? Theme.correct : Theme.wrong
        iconName: skin.correct ? "check" : "close"
    }
}

import QtQuick
import Bandwise.Platform
import Bandwise.Skins

MarkBadge {
    required property SkinnableComponent host

    readonly property bool correct: host.styleName === "correctIcon"

    implicitWidth: 20
    implicitHeight: 20
    color: correct ? Theme.correct : Theme.wrong
    iconName: correct ? "check" : "close"
    Accessible.role: Accessible.Graphic
    Accessible.name: host.copy(correct ? "markingCorrect" : "markingWrong")
}

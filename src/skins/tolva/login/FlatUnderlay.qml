import QtQuick
import Bandwise.Skins

// The flat underlay that the look gives a raised shape: the same shape, lower by `drop`, at 10% navy, drawn
// under its parent. The sign-in screen lays everything flat on the page, so by default it draws nothing.
Rectangle {
    id: underlay

    property real drop: 0

    z: -1
    color: underlay.drop > 0 ? Theme.underlay : "transparent"
    transform: Translate { y: underlay.drop }
}

import QtQuick
import Bandwise.Framework
import Bandwise.Skins

Rectangle {
    id: skin

    objectName: "contentGroup"

    required property DynamicView host

    color: Theme.card

    // The exercise that it holds dims itself while disabled; dimming here as well would darken it twice.
    state: host.skinState
    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]
}

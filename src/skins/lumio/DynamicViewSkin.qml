import QtQuick
import Bandwise.Framework

// It lies on the exercise's card, which gives it its colour.
Item {
    id: skin

    objectName: "contentGroup"

    required property DynamicView host

    // The exercise that it holds dims itself while disabled; dimming here as well would darken it twice.
    state: host.skinState
    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]
}

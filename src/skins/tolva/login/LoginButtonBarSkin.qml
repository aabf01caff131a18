import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The module chooser: in `dataGroup`, the first module from `firstButton` and the others from `middleButton`,
// all alike; "normal", or "disabled" at half opacity.
Item {
    id: skin

    required property ButtonBar host

    implicitHeight: dataGroup.implicitHeight
    state: host.currentState
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { skin.opacity: Theme.disabledOpacity } }
    ]

    ButtonBarGroup {
        id: dataGroup

        host: skin.host
        spacing: Theme.smallGap
        firstButton: Component { LoginButtonBarButtonSkin {} }
        middleButton: Component { LoginButtonBarButtonSkin {} }
    }
}

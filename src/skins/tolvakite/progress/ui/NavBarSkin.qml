import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The progress tabs on a navy pill; the end tabs are wider than the middle ones.
Rectangle {
    id: skin

    required property ButtonBar host

    implicitWidth: dataGroup.implicitWidth + 8
    implicitHeight: 52
    radius: Theme.cardRadius
    color: Theme.navy
    opacity: skin.host.currentState === "disabled" ? Theme.disabledOpacity : 1
    Accessible.role: Accessible.PageTabList

    ButtonBarGroup {
        id: dataGroup

        x: 4
        y: 4
        host: skin.host
        firstButton: Component { NavBarFirstButtonSkin {} }
        middleButton: Component { NavBarMiddleButtonSkin {} }
        lastButton: Component { NavBarLastButtonSkin {} }
    }
}

import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The progress tabs on an ink band, with a white plate behind the selected one.
Rectangle {
    id: skin

    required property ButtonBar host

    implicitWidth: dataGroup.implicitWidth + 8
    implicitHeight: dataGroup.implicitHeight + 8
    radius: Theme.buttonRadius + 4
    color: Theme.ink
    opacity: skin.host.currentState === "disabled" ? Theme.disabledOpacity : 1
    Accessible.role: Accessible.PageTabList

    ButtonBarGroup {
        id: dataGroup

        x: 4
        y: 4
        host: skin.host
        firstButton: Component { ProgressNavBarFirstButtonSkin {} }
        middleButton: Component { ProgressNavBarFirstButtonSkin {} }
        lastButton: Component { ProgressNavBarLastButtonSkin {} }
        selectionPlate: Component {
            Rectangle {
                objectName: "selectionPlate"
                radius: Theme.buttonRadius
                color: Theme.card
            }
        }
    }
}

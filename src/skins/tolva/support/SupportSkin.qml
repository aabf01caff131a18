import QtQuick
import Bandwise.App
import Bandwise.Platform

// The help and the credits under two tabs of their own.
Item {
    id: skin

    required property SupportView host

    TabbedViewNavigator {
        objectName: "supportNavigator"
        anchors.fill: parent
        styleName: "support"

        ViewNavigator {
            objectName: "helpViewNavigator"
            styleName: "bare"
            label: skin.host.copy("Help")
        }
        ViewNavigator {
            objectName: "creditsViewNavigator"
            styleName: "bare"
            label: skin.host.copy("credits")
        }
    }
}

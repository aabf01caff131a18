import QtQuick
import Bandwise.Platform
import Bandwise.Skins

Item {
    id: skin

    required property ViewNavigator host

    Item {
        objectName: "contentGroup"
        anchors.fill: parent
    }

    PaddableActionBarSkin {
        objectName: "actionBar"
        navigator: skin.host
        width: skin.width
        visible: skin.host.actionBarVisible
        navigationContent: skin.host.shownNavigationContent
        titleContent: skin.host.titleContent
        actionContent: skin.host.shownActionContent
    }
}

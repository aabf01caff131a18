import QtQuick
import Bandwise.Framework
import Bandwise.Skins

Item {
    id: skin

    required property NoNetworkView host

    EmptyState {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.barHeight
        width: 560
        picture: "tolvakite/assets/noNetwork.svg"
        headingName: "noNetWorkHeading"
        heading: skin.host.copy(headingName)
        sentenceName: "noNetWorkLabel"
        sentence: skin.host.copy(sentenceName)
    }
    GreyCircles {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    QuorvaneQuillonLogo {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.padding
    }
}

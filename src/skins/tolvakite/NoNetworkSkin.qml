import QtQuick
import Bandwise.Framework
import Bandwise.Skins

Item {
    id: skin

    required property NoNetworkView host

    Picture {
        id: picture

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -70
        width: 480
        height: 240
        path: "tolvakite/assets/noNetwork.svg"
    }
    TextLabel {
        objectName: "noNetWorkLabel"
        anchors.top: picture.bottom
        anchors.topMargin: Theme.padding
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        text: skin.host.copy("noNetWorkLabel")
        font: Theme.subheading
        lineHeight: 1.3
        horizontalAlignment: Text.AlignHCenter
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

import QtQuick
import Bandwise.App
import Bandwise.Platform
import Bandwise.Skins

Item {
    id: skin

    required property TOLVAApplication host

    BackgroundGradient {
        objectName: "backgroundGradient"
        anchors.fill: parent
        Ground.hides: true
        visible: !Ground.covered
    }

    // The sign-in card is centred in the 484 pixels on the right, or in the whole of a narrow window.
    QuorvaneLoginLogo {
        objectName: "QuorvaneLoginLogo"
        width: 84
        height: 24
        x: (skin.width >= 900 ? skin.width - 242 : skin.width / 2) - width / 2
        y: skin.height - 76
        visible: skin.host.currentState === "login"
    }
    GreyCirclesLogin {
        objectName: "GreyCirclesLogin"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: skin.host.currentState === "login"
    }

    Column {
        objectName: "busyIndicator"
        anchors.centerIn: parent
        spacing: 32
        visible: skin.host.currentState === "loading"

        Picture {
            path: "assets/appIcon.svg"
            width: 96
            height: 96
        }
        BusySpinner {
            objectName: "busySpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 36
        }
    }

    // While the loading screen waits on the server, the renderer makes ready to draw the sign-in screen's texts.
    TextWarmUp {
        objectName: "textWarmUp"
        anchors.centerIn: parent
        visible: skin.host.currentState === "loading"
    }

    Slot {
        objectName: "bodyGroup"
        anchors.fill: parent
    }
}

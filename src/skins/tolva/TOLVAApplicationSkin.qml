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

    // The partner's logo with the maker's name beside it, under the sign-in card, which is centred in the 484
    // pixels on the right, or in the whole of a narrow window.
    Row {
        x: (skin.width >= 900 ? skin.width - 242 : skin.width / 2) - width / 2
        y: skin.height - 76
        height: 24
        spacing: Theme.smallGap
        visible: skin.host.currentState === "login"

        QuorvaneLoginLogo {
            objectName: "QuorvaneLoginLogo"
            width: 84
            height: 24
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 14
            color: Theme.disabledColor
        }
        TextLabel {
            objectName: "makerLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: "Quillon"
            font: Theme.label
            color: Theme.muted
            wrapMode: Text.NoWrap
        }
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

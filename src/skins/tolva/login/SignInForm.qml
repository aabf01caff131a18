import QtQuick
import Bandwise.App
import Bandwise.Skins

Column {
    id: form

    required property LoginView host

    Column {
        objectName: "trackingGroup"
        visible: form.host.allowLogin

        TextInputSkin {
            width: form.width
            bottomPadding: Theme.largeGap
            partName: "loginKeyInput"
            caption: form.host.copy("yourLoginDetail", { loginDetail: form.host.copy(form.host.loginKeyId) })
            isEmail: form.host.loginKeyId === "emailLoginDetail"
            onAccepted: form.host.signInWhenComplete()
        }
        TextInputSkin {
            width: form.width
            partName: "passwordInput"
            caption: form.host.copy("passwordLabel")
            prompt: form.host.copy("passwordPrompt")
            isPassword: true
            onAccepted: form.host.signInWhenComplete()
        }
        LoginForgotPasswordButton {
            objectName: "forgotPasswordButton"
            x: form.width - width + horizontalPadding
            text: form.host.copy("forgotPasswordLabel")
            onClicked: form.host.openForgottenPasswordPage()
        }
        LoginButtonSkin {
            objectName: "loginButton"
            width: form.width
            text: form.host.copy("loginButton")
            onClicked: form.host.signIn()
        }
    }

    Item {
        visible: form.host.allowLogin && form.host.allowSelfRegister
        width: form.width
        height: 40

        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: 1
            color: Theme.hairline
        }
        Rectangle {
            anchors.fill: or
            color: Theme.card
        }
        TextLabel {
            id: or

            anchors.centerIn: parent
            leftPadding: Theme.largeGap
            rightPadding: Theme.largeGap
            text: form.host.copy("orCaption")
            font: Theme.note
            color: Theme.muted
        }
    }

    LoginButtonSkin {
        objectName: "newUserButton"
        visible: form.host.allowSelfRegister
        width: form.width
        text: form.host.copy("newUserButtonCaption")
        font: Theme.button
        topColor: Qt.lighter(Theme.mist, 1.02)
        fill: Theme.mist
        labelColor: Theme.navy
        onClicked: form.host.showRegistration()
    }
}

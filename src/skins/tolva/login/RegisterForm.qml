import QtQuick
import Bandwise.App
import Bandwise.Skins

Column {
    id: form

    required property LoginView host

    spacing: 10

    TextInputSkin {
        visible: form.host.registersName
        width: form.width
        partName: "selfRegisterName"
        caption: form.host.copy("yourLoginDetail", { loginDetail: form.host.copy("nameLoginDetail") })
    }
    TextInputSkin {
        visible: form.host.registersId
        width: form.width
        partName: "selfRegisterId"
        caption: form.host.copy("yourLoginDetail", { loginDetail: form.host.copy("IDLoginDetail") })
    }
    TextInputSkin {
        visible: form.host.registersEmail
        width: form.width
        partName: "selfRegisterEmail"
        caption: form.host.copy("yourLoginDetail", { loginDetail: form.host.copy("emailLoginDetail") })
        isEmail: true
    }
    TextInputSkin {
        visible: form.host.verified
        width: form.width
        partName: "selfRegisterPassword"
        caption: form.host.copy("passwordLabel")
        isPassword: true
        onEdited: form.host.forgetPasswordMismatch()
    }
    TextInputSkin {
        visible: form.host.verified
        width: form.width
        partName: "confirmPassword"
        caption: form.host.copy("confirmPasswordCaption")
        isPassword: true
        invalid: form.host.passwordsDiffer
        onEdited: form.host.forgetPasswordMismatch()
    }
    TextLabel {
        objectName: "passwordMismatchLabel"
        visible: form.host.passwordsDiffer
        width: form.width
        text: form.host.copy("passwordMismatch")
        font: Theme.note
        color: Theme.wrong
        Accessible.role: Accessible.AlertMessage
    }
    Row {
        topPadding: 6
        spacing: Theme.gap

        SecondaryButton {
            id: cancel

            objectName: "cancelButton"
            width: 112
            height: 52
            text: form.host.copy("cancelButtonCaption")
            onClicked: form.host.showSignIn()
        }
        LoginButtonSkin {
            objectName: "addUserButton"
            width: form.width - cancel.width - Theme.gap
            text: form.host.copy("addUserButtonCaption")
            onClicked: form.host.registerLearner()
        }
    }
}

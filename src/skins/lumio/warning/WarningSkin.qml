import Bandwise.Framework
import Bandwise.Skins

DialogBody {
    id: skin

    required property WarningView host

    picture: "lumio/warning/warningSign.svg"
    messageName: "warningMessage"
    text: host.message

    WarningNoButtonSkin {
        objectName: "noButton"
        text: skin.host.copy("noButton")
        onClicked: skin.host.no()
    }
    WarningYesButtonSkin {
        objectName: "yesButton"
        text: skin.host.copy("yesButton")
        onClicked: skin.host.yes()
    }
}

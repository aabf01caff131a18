import Bandwise.Framework
import Bandwise.Skins

DialogBody {
    id: skin

    required property WarningView host

    implicitWidth: host.bodySize.width
    implicitHeight: Math.max(neededHeight, host.bodySize.height)
    picture: "lumio/warning/warningSign.svg"
    messageName: "warningMessage"
    text: host.message

    // The answer that loses the work is drawn plain, so that the one that keeps it stands out.
    WarningNoButtonSkin {
        objectName: "noButton"
        losesWork: skin.host.losingAnswer === objectName
        text: skin.host.copy("noButton")
        onClicked: skin.host.no()
    }
    WarningYesButtonSkin {
        objectName: "yesButton"
        losesWork: skin.host.losingAnswer === objectName
        text: skin.host.copy("yesButton")
        onClicked: skin.host.yes()
    }
}

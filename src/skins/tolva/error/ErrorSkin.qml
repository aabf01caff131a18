import Bandwise.Framework
import Bandwise.Skins

DialogBody {
    id: skin

    required property ErrorView host

    implicitWidth: 520
    picture: "tolva/assets/errorSign.svg"
    headingName: "problemLabel"
    heading: host.title
    messageName: "errorMessage"
    text: host.message

    ErrorButtonSkin {
        objectName: "closeButton"
        text: skin.host.closeLabel
        onClicked: skin.host.close()
    }
}

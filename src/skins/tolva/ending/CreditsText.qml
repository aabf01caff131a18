import QtQuick
import Bandwise.Framework
import Bandwise.Skins

InformationText {
    required property LumioView host

    objectName: "creditsRichText"
    text: host.copy("creditsRichText")
}

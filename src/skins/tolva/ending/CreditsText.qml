import QtQuick
import Bandwise.Framework
import Bandwise.Skins

TextLabel {
    required property LumioView host

    objectName: "creditsRichText"
    text: host.copy("creditsRichText")
}

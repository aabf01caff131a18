import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// A copy text that holds rich-text markup. Give it a width; its height follows.
MarkupText {
    color: Theme.ink
    linkColor: Theme.link
    fontFamily: Theme.fontFamily
    fontSize: Theme.body.pixelSize
    lineHeight: 1.5 * fontSize
    paragraphSpacing: Theme.gap
    Accessible.role: Accessible.StaticText
    Accessible.name: plainText
}

import QtQuick
import Bandwise.Skins

// Always plain text, so that nothing a learner or a server wrote is read as markup.
Text {
    textFormat: Text.PlainText
    font: Theme.body
    color: Theme.ink
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}

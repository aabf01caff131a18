import QtQuick
import Bandwise.Skins

// The long texts of the information pages.
RichLabel {
    color: Theme.informationInk
    fontSize: 14
    lineHeight: 22
    paragraphSpacing: 12
}

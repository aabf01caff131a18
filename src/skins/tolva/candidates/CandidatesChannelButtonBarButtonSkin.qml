import QtQuick
import Bandwise.Skins

// Unlike a zone's channel row, a disabled chosen one is drawn at half opacity too.
ChannelButtonLook {
    disabledSelectedOpacity: Theme.disabledOpacity
}

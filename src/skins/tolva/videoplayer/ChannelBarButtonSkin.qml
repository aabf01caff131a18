import QtQuick
import Bandwise.Skins

// A disabled channel that is chosen keeps its full opacity.
ChannelButtonLook {}

import QtQuick
import Bandwise.Skins

// The icon of the candidate-video tab.
TabIcon {
    objectName: "CandidatesIcon"
    glyph: "video_library"
    viewBox: Qt.size(26.2002, 26.1499)
}

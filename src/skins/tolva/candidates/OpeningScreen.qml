import QtQuick
import Bandwise.Skins

// The picture of one of the seven candidates, counted from 0. Later ones have none.
Picture {
    property int videoIndex

    path: videoIndex < 7 ? "tolva/assets/candidates/openingScreen" + (videoIndex + 1) + ".svg" : ""
}

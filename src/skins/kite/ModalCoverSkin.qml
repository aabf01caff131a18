import QtQuick
import Bandwise.Platform
import Bandwise.Skins

Rectangle {
    required property SkinnableComponent host

    color: Theme.modalCover
}

import QtQuick
import Bandwise.Skins

// A card that is as high as the column of controls inside it.
Card {
    default property alias content: contentGroup.data
    readonly property alias contentWidth: contentGroup.width

    implicitHeight: contentGroup.implicitHeight + 2 * contentGroup.y
    opacity: enabled ? 1 : Theme.disabledOpacity

    Column {
        id: contentGroup

        x: 32
        y: 28
        width: parent.width - 2 * x
        spacing: Theme.largeGap
    }
}

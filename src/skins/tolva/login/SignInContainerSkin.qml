import QtQuick
import Bandwise.Skins

// A card that is as high as the column of controls inside it: "normal", or "disabled" at half opacity.
Item {
    id: container

    default property alias content: contentGroup.data
    readonly property alias contentWidth: contentGroup.width

    implicitHeight: contentGroup.implicitHeight + 2 * contentGroup.y
    state: enabled ? "normal" : "disabled"
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { container.opacity: Theme.disabledOpacity } }
    ]

    FlatUnderlay {
        objectName: "dropShadowFilter"
        anchors.fill: parent
        radius: Theme.cardRadius
    }
    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.hairline
    }
    // Over the background, a pixel in: what shows of the background is the card's border.
    Card {
        anchors.fill: parent
        anchors.margins: 1
        radius: Theme.cardRadius - 1
        border.width: 0
    }
    Column {
        id: contentGroup

        objectName: "contentGroup"
        x: 32
        y: 28
        width: parent.width - 2 * x
        spacing: Theme.largeGap
    }
}

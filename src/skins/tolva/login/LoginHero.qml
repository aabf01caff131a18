pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Skins

// The product's name over the four skills, which climb towards a rising sun.
Rectangle {
    id: hero

    property alias productName: name.text
    property alias tagline: tagline.text

    readonly property real artScale: Math.min(width / 540, (height - tagline.y - tagline.height - Theme.padding) / 538)

    color: Theme.navy
    clip: true

    Item {
        x: (hero.width - 540 * hero.artScale) / 2
        anchors.bottom: parent.bottom
        width: 580 * hero.artScale
        height: 538 * hero.artScale

        Picture {
            anchors.fill: parent
            path: "tolva/assets/login/sunrise.svg"
        }
        Repeater {
            model: [["reading", "menu_book"], ["writing", "edit"], ["speaking", "forum"], ["listening", "headset"]]

            Icon {
                required property int index
                required property var modelData

                x: (102 + 112 * index) * hero.artScale - size / 2
                y: (434 - 62 * index) * hero.artScale - size / 2
                size: Math.max(1, 38 * hero.artScale)
                name: modelData[1]
                color: Theme.courseColor(modelData[0], "ColorDark")
            }
        }
    }

    Picture {
        id: icon

        x: 46
        y: 56
        width: 64
        height: 64
        path: "tolva/assets/login/product-icon.svg"
    }
    TextLabel {
        id: name

        anchors.left: icon.right
        anchors.leftMargin: Theme.largeGap
        anchors.verticalCenter: icon.verticalCenter
        font: Theme.display
        color: Theme.card
    }
    TextLabel {
        id: tagline

        x: icon.x
        y: 142
        width: hero.width - 2 * x
        font: Theme.typeStyle(22, Font.Normal)
        lineHeight: 32
        lineHeightMode: Text.FixedHeight
        color: Theme.textOnNavy
    }
}

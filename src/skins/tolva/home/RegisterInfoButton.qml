import QtQuick
import QtQuick.Layouts
import Bandwise.Skins

BaseButton {
    id: control

    implicitWidth: 458
    implicitHeight: 68
    horizontalPadding: Theme.largeGap
    radius: Theme.cardRadius
    font: Theme.subheading

    background: Rectangle {
        radius: control.radius
        color: control.down ? Qt.darker(Theme.wrong, 1.33)
             : control.hovered && Application.styleHints.useHoverEffects ? Theme.wrong : Theme.navy
    }

    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: Theme.buttonRadius
            color: Qt.alpha(Theme.card, 0.1)

            Icon { anchors.centerIn: parent; name: "how_to_reg"; size: 26; color: Theme.sun }
        }
        TextLabel {
            objectName: "labelDisplay"
            Layout.fillWidth: true
            text: control.text
            font: control.font
            color: Theme.card
            Accessible.ignored: true
        }
        Picture { implicitWidth: 24; implicitHeight: 24; path: "tolva/home/assets/QuorvaneIcon.svg" }
    }
}

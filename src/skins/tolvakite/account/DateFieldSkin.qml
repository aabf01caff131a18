import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// The field shows the chosen day beside a calendar icon; a tap opens the month chooser.
BaseButton {
    id: skin

    required property DateField host

    objectName: "openButton"
    implicitWidth: 272
    implicitHeight: Theme.touchSize
    radius: Theme.fieldRadius
    text: host.text
    Accessible.role: Accessible.ComboBox
    Accessible.name: host.Accessible.name + " " + host.text
    onClicked: host.open()
    // The opener looks alike in all four; the field's border shows whether the chooser is open.
    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [State { name: "up" }, State { name: "over" }, State { name: "down" }, State { name: "disabled" }]

    background: Rectangle {
        radius: skin.radius
        color: skin.down ? Theme.mist : Theme.card
        border.width: skin.host.isOpen ? 2 : 1
        border.color: skin.host.isOpen ? Theme.link : Theme.outline
    }

    contentItem: Item {
        TextLabel {
            objectName: "labelDisplay"
            x: Theme.gap
            width: parent.width - x - 22 - 2 * Theme.smallGap
            height: parent.height
            text: skin.text
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Icon {
            objectName: "calendarIcon"
            x: parent.width - width - 10
            anchors.verticalCenter: parent.verticalCenter
            name: "event"
            size: 22
        }
    }

}

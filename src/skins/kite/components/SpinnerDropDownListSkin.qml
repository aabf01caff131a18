import QtQuick
import Bandwise.Framework
import Bandwise.Skins

BaseButton {
    id: skin

    required property SpinnerDropDownList host

    objectName: "openButton"
    implicitWidth: 160
    radius: Math.min(Theme.fieldRadius, height / 4)
    text: host.selectedItem
    font: Theme.body
    leftPadding: Math.min(Theme.gap, height / 4)
    rightPadding: enabled ? arrow.width + 2 : leftPadding
    Accessible.role: Accessible.ComboBox
    Accessible.name: host.Accessible.name || text
    onClicked: host.openDropDown()

    background: Rectangle {
        radius: skin.radius
        color: skin.down ? Theme.mist : Theme.card
        border.width: skin.host.isOpen ? 2 : 1
        border.color: skin.host.isOpen ? Theme.link : Theme.outline
    }

    contentItem: TextLabel {
        objectName: "labelDisplay"
        text: skin.text
        font: skin.font
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    Icon {
        id: arrow
        x: skin.width - width - (skin.height >= Theme.touchSize ? Theme.smallGap : 2)
        anchors.verticalCenter: parent.verticalCenter
        visible: skin.enabled
        name: "expand_more"
    }
}

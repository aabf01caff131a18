import QtQuick
import Bandwise.Skins

// One study guide of the profile page, in the row that `itemIndex` names.
BaseButton {
    id: button

    property int itemIndex
    property color tint: Theme.mist

    implicitWidth: 102
    implicitHeight: 92
    radius: Theme.buttonRadius
    // The look fades a disabled guide itself.
    opacity: 1
    padding: 0

    background: Item {}
    contentItem: StudyGuideButtonSkin {
        host: button
        itemIndex: button.itemIndex
        tint: button.tint
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.Platform

// The `dataGroup` of a button bar: one button for each item, made by the factory that the bar names for it,
// over the plate of the selected one where there is a plate. A bar without a factory of its own for the last
// button makes it as a middle one.
Row {
    id: group

    required property ButtonBar host
    property Component firstButton
    property Component middleButton
    property Component lastButton: middleButton
    property Component selectionPlate

    objectName: "dataGroup"

    Repeater {
        model: group.host.buttons

        Item {
            id: slot

            required property var modelData
            required property int index

            implicitWidth: button.implicitWidth
            implicitHeight: button.implicitHeight

            Loader {
                anchors.fill: parent
                active: slot.index === group.host.selectedIndex
                sourceComponent: group.selectionPlate
            }
            Loader {
                id: button

                sourceComponent: slot.modelData.factory === "firstButton" ? group.firstButton
                               : slot.modelData.factory === "lastButton" ? group.lastButton : group.middleButton

                Binding { target: button.item; property: "bar"; value: group.host }
                Binding { target: button.item; property: "index"; value: slot.index }
            }
        }
    }
}

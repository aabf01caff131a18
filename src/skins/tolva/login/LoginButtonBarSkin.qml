pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.App
import Bandwise.Skins

// The module chooser: one button for each module in `dataGroup`; "normal", or "disabled" at half opacity.
Item {
    id: bar

    required property LoginView host

    visible: host.productCodes.length > 0
    implicitHeight: dataGroup.implicitHeight
    state: enabled ? "normal" : "disabled"
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { bar.opacity: Theme.disabledOpacity } }
    ]

    Row {
        id: dataGroup

        objectName: "dataGroup"
        width: bar.width
        spacing: Theme.smallGap

        Repeater {
            id: buttons

            model: bar.host.productCodes

            LoginButtonBarButtonSkin {
                required property int index
                required property string modelData

                objectName: "module" + modelData
                width: (dataGroup.width + dataGroup.spacing) / Math.max(1, buttons.count) - dataGroup.spacing
                text: bar.host.copy("demoButton" + (index + 1))
                selected: modelData === bar.host.selectedProductCode
                onClicked: bar.host.selectedProductCode = modelData
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.App
import Bandwise.Skins

// The module chooser.
Row {
    id: bar

    required property LoginView host

    visible: host.productCodes.length > 0
    spacing: Theme.smallGap

    Repeater {
        id: buttons

        model: bar.host.productCodes

        LoginButtonBarButtonSkin {
            required property int index
            required property string modelData

            objectName: "module" + modelData
            width: (bar.width + bar.spacing) / Math.max(1, buttons.count) - bar.spacing
            text: bar.host.copy("demoButton" + (index + 1))
            selected: modelData === bar.host.selectedProductCode
            onClicked: bar.host.selectedProductCode = modelData
        }
    }
}

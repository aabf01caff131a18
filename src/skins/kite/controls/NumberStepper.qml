import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

// A whole number between two bounds, with a button on each side. `valueModified` tells of the learner's
// changes only.
T.SpinBox {
    id: control

    // The accessible name: the caption that stands beside the stepper.
    property string label

    implicitWidth: 132
    implicitHeight: Theme.touchSize
    leftPadding: Theme.touchSize
    rightPadding: Theme.touchSize
    editable: false
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.SpinBox
    Accessible.name: label

    background: Rectangle {
        radius: Theme.fieldRadius
        color: Theme.card
        border.color: Theme.outline
    }

    contentItem: TextLabel {
        objectName: "valueLabel"
        text: control.value
        font: Theme.button
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
    }

    down.indicator: StepperKey {
        objectName: "decrementButton"
        x: 1
        pressed: control.down.pressed
        iconName: "remove"
    }

    up.indicator: StepperKey {
        objectName: "incrementButton"
        x: control.width - width - 1
        pressed: control.up.pressed
        iconName: "add"
    }

    component StepperKey: Rectangle {
        property bool pressed
        property string iconName

        y: 1
        width: Theme.touchSize
        height: control.height - 2
        radius: Theme.fieldRadius - 1
        color: pressed ? Theme.pressed(Theme.mist) : Theme.mist

        Icon {
            anchors.centerIn: parent
            name: parent.iconName
            size: 20
        }
    }
}

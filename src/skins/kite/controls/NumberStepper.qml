pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Skins

// A whole number between two bounds, with a button on each side. It holds no value of its own: bind
// `value`, and take the learner's changes from `valueModified`.
Rectangle {
    id: control

    // The accessible name: the caption that stands beside the stepper.
    property string label
    property int value
    property int from: 0
    property int to: 99

    signal valueModified(int value)

    implicitWidth: 132
    implicitHeight: Theme.touchSize
    radius: Theme.fieldRadius
    color: Theme.card
    border.color: Theme.outline
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.SpinBox
    Accessible.name: label + " " + value

    StepperKey {
        objectName: "decrementButton"
        x: 1
        iconName: "remove"
        text: "-"
        enabled: control.value > control.from
        onClicked: control.valueModified(control.value - 1)
    }

    TextLabel {
        objectName: "valueLabel"
        anchors.centerIn: parent
        text: control.value
        font: Theme.button
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }

    StepperKey {
        objectName: "incrementButton"
        x: control.width - width - 1
        iconName: "add"
        text: "+"
        enabled: control.value < control.to
        onClicked: control.valueModified(control.value + 1)
    }

    component StepperKey: BaseButton {
        id: key

        property string iconName

        y: 1
        width: Theme.touchSize
        height: control.height - 2
        radius: Theme.fieldRadius - 1

        background: Rectangle {
            radius: key.radius
            color: key.down ? Theme.pressed(Theme.mist) : Theme.mist
        }
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                name: key.iconName
                size: 20
            }
        }
    }
}

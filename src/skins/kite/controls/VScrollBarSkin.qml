import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

// The look of every vertical scroll bar.
T.ScrollBar {
    id: bar

    readonly property bool inactive: size >= 1
    readonly property int arrowHeight: 20

    implicitWidth: 15
    implicitHeight: 35
    topPadding: arrowHeight
    bottomPadding: arrowHeight
    minimumSize: Math.min(1, 21 / Math.max(1, availableHeight))
    stepSize: size / 4
    hoverEnabled: true
    opacity: enabled && !inactive ? 1 : Theme.disabledOpacity

    background: Item {
        Rectangle {
            objectName: "track"
            anchors.centerIn: parent
            width: 10
            height: bar.availableHeight
            radius: width / 2
            color: Theme.paper
        }
    }

    contentItem: VScrollBarThumbSkin {
        objectName: "thumb"
        visible: !bar.inactive
        active: bar.hovered || bar.pressed
    }

    // A plain button: it takes no focus, and assistive tools scroll the view itself, so it does without the
    // focus ring, tip and keys of the application's buttons, which every long text would pay for twice.
    component Arrow: T.AbstractButton {
        id: arrow

        property string iconName

        focusPolicy: Qt.NoFocus
        autoRepeat: true
        hoverEnabled: true
        opacity: enabled ? 1 : Theme.disabledOpacity
        Accessible.ignored: true

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(arrow.width, arrow.height)
            height: width
            radius: width / 2
            color: arrow.down ? Theme.underlay : "transparent"
        }
        Icon {
            anchors.centerIn: parent
            name: arrow.iconName
            size: 20
            color: Theme.outline
        }
    }

    Arrow {
        objectName: "decrementButton"
        width: bar.width
        height: bar.arrowHeight
        iconName: "expand_less"
        enabled: !bar.inactive
        onClicked: bar.position = Math.max(0, bar.position - bar.stepSize)
    }
    Arrow {
        objectName: "incrementButton"
        y: bar.height - height
        width: bar.width
        height: bar.arrowHeight
        iconName: "expand_more"
        enabled: !bar.inactive
        onClicked: bar.position = Math.min(1 - bar.size, bar.position + bar.stepSize)
    }
}

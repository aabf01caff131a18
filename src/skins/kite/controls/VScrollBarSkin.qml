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

    component Arrow: IconButton {
        iconSize: 20
        iconColor: Theme.outline
        focusPolicy: Qt.NoFocus
        autoRepeat: true
        // Assistive tools scroll the view itself.
        Accessible.ignored: true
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

import QtQuick
import Bandwise.Skins

// The content of a dialog: an optional picture beside a heading and a message, with the actions, which are
// its children, at the bottom right.
Item {
    id: body

    default property alias actions: actionRow.data
    property alias picture: sign.path
    property alias heading: headingLabel.text
    property alias text: messageLabel.text
    // The part names of the two labels.
    property string headingName
    property string messageName

    // The height that shows the texts and the actions whole.
    readonly property real neededHeight: Math.max(sign.height, texts.height) + actionRow.height + 3 * Theme.padding

    implicitWidth: 480
    implicitHeight: neededHeight

    Picture {
        id: sign

        x: Theme.padding
        y: Theme.padding
        width: path ? 105 : 0
        height: width
    }

    Column {
        id: texts

        x: sign.x + sign.width + (sign.path ? Theme.padding : 0)
        y: Theme.padding + Math.max(0, Math.round((sign.height - height) / 2))
        width: body.width - x - Theme.padding
        spacing: Theme.smallGap

        TextLabel {
            id: headingLabel

            objectName: body.headingName
            width: parent.width
            visible: text !== ""
            font: Theme.heading
        }
        TextLabel {
            id: messageLabel

            objectName: body.messageName
            width: parent.width
            lineHeight: 1.2
            maximumLineCount: 16
            elide: Text.ElideRight
        }
    }

    Row {
        id: actionRow

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.padding
        spacing: Theme.gap
    }
}

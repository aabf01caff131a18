import QtQuick
import Bandwise.Skins

// A tab that sticks out from the right edge of the screen.
BaseButton {
    id: tab

    // Four Chinese characters fit on one line; "All videos" takes two.
    implicitWidth: 72
    implicitHeight: 103

    background: Item {
        // The look gives buttons no underlay.
        Item {
            objectName: "dropShadowFilter"
        }
        Rectangle {
            objectName: "videolistexpandbutton"
            width: tab.width + radius
            height: tab.height
            radius: Theme.cardRadius
            color: Theme.navy
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 6

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "playlist_play"
            size: 28
            color: Theme.sun
        }
        TextLabel {
            width: tab.width - Theme.largeGap
            text: tab.text
            font: Theme.label
            color: Theme.card
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.Framework
import Bandwise.Skins

// What the general selector skins share: the screen, the channels and script button below it, then the list.
// Its child is the player.
Item {
    id: skin

    required property VideoSelector host
    default property alias player: screen.data
    property bool showsPoster: true
    readonly property real listRoom: host.showSelector ? Math.min(2, videoList.count) * 58 + Theme.smallGap : 0

    Rectangle {
        id: screen
        x: Math.round((skin.width - width) / 2)
        width: Math.round(height * 16 / 9)
        height: Math.floor(Math.max(0, Math.min(skin.width * 9 / 16,
                                                skin.height - bar.height - Theme.smallGap - skin.listRoom)))
        color: Theme.ink
    }

    VideoPlaceholder {
        anchors.fill: screen
        selector: skin.host
        invitation: videoList.count > 0 ? skin.host.copy("videoChoose") : ""

        RemotePicture {
            objectName: "placeholderImage"
            anchors.fill: parent
            visible: skin.showsPoster && skin.host.selectedIndex < 0
            source: skin.showsPoster ? skin.host.placeholderSource : ""
        }
    }

    Item {
        id: bar
        y: screen.height + Theme.smallGap
        width: skin.width
        height: Theme.touchSize

        ScriptButtonSkin {
            selector: skin.host
        }
        TextLabel {
            x: channelList.x - width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            visible: channelList.visible
            text: skin.host.copy("videoChannel")
            font: Theme.label
            color: Theme.muted
        }
        ChannelList {
            id: channelList
            anchors.right: parent.right
            selector: skin.host
        }
    }

    ItemList {
        id: videoList
        objectName: "videoList"
        anchors.fill: parent
        anchors.topMargin: bar.y + bar.height + Theme.smallGap
        visible: skin.host.showSelector
        model: skin.host.videos

        delegate: VideoRowRenderer {
            required property int index
            required property var modelData

            width: videoList.width
            text: modelData.caption
            thumbnail: modelData.thumbnail
            enabled: modelData.enabled
            selected: index === skin.host.selectedIndex
            onClicked: skin.host.chooseVideo(index)
        }
    }

    DisabledPopupWatcher {
        target: videoList
        text: skin.host.copy("notCurAvailable")
    }
}

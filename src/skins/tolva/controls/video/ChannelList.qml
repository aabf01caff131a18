pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The streaming channels, when there is a choice.
Row {
    id: list

    required property VideoSelector selector

    objectName: "channelList"
    spacing: Theme.smallGap
    visible: selector.channelCaptions.length > 1
    Accessible.role: Accessible.Grouping
    Accessible.name: selector.copy("videoChannel")

    Repeater {
        model: list.selector.channelCaptions

        ChannelBarButtonSkin {
            required property int index
            required property string modelData

            text: modelData
            selected: index === list.selector.channelIndex
            onClicked: list.selector.chooseChannel(index)
        }
    }
}

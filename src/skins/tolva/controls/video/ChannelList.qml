pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Framework
import Bandwise.App
import Bandwise.Skins

// The streaming channels, when there is a choice.
Row {
    id: list

    required property VideoSelector selector
    // The candidate screens have rows of their own.
    property bool forCandidates: false

    objectName: "channelList"
    spacing: Theme.smallGap
    visible: selector.channelCaptions.length > 1
    Accessible.role: Accessible.Grouping
    Accessible.name: selector.copy("videoChannel")

    Repeater {
        model: list.forCandidates ? [] : list.selector.channelCaptions

        ChannelListRenderer {
            required property int index
            required property string modelData

            label: modelData
            selected: index === list.selector.channelIndex
            onClicked: list.selector.chooseChannel(index)
        }
    }
    Repeater {
        model: list.forCandidates ? list.selector.channelCaptions : []

        CandidatesChannelListRenderer {
            required property int index
            required property string modelData

            label: modelData
            selected: index === list.selector.channelIndex
            onClicked: list.selector.chooseChannel(index)
        }
    }
}

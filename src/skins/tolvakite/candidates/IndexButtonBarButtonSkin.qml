import QtQuick
import Bandwise.App
import Bandwise.Skins

// A row of the tablets' list of videos: the thumbnail and badge of its host's place in the list, and its
// label. The highlight lies behind a row that is pointed at, pressed or chosen.
BaseButton {
    id: skin

    required property IndexButtonBarButton host
    readonly property bool highlighted: skin.state !== "up" && skin.state !== "disabled"

    implicitWidth: 340
    implicitHeight: 80
    enabled: host.enabled
    text: host.label
    state: host.skinState
    hoverEnabled: Application.styleHints.useHoverEffects
    Accessible.role: Accessible.ListItem
    Accessible.selected: host.selected
    onClicked: host.tap()

    Binding {
        skin.host.hovered: skin.hovered
        skin.host.down: skin.down
    }

    background: Rectangle {
        objectName: "highlight"
        visible: skin.highlighted
        color: skin.host.selected ? Theme.mist : Theme.pressed(Theme.card)
    }

    CandidateThumbnail {
        id: thumbnail
        x: Theme.largeGap
        anchors.verticalCenter: parent.verticalCenter
        videoIndex: skin.host.index
        marked: skin.host.selected
    }
    TextLabel {
        objectName: "labelDisplay"
        x: thumbnail.x + thumbnail.width + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: skin.width - x - Theme.largeGap
        text: skin.text
        font: Theme.button
        Accessible.ignored: true
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State { name: "disabled" },
        State { name: "upAndSelected" },
        State { name: "overAndSelected" },
        State { name: "downAndSelected" },
        State { name: "disabledAndSelected" }
    ]
}

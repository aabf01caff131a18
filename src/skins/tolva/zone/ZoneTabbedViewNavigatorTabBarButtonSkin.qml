import QtQuick
import Bandwise.App
import Bandwise.Skins

// One section tab: dark grey, nearly black while pressed, and in the course's dark colour while selected.
BarButton {
    id: tab

    // The bar that holds it, which gives it the course's colours.
    readonly property ZoneButtonBar tabBar: bar as ZoneButtonBar
    readonly property int count: bar?.items.length ?? 0
    readonly property bool selectedState: state.endsWith("AndSelected")
    // The gradient's first two entries, and its last.
    readonly property color face: selectedState ? tabBar?.selectedColor ?? "#4A4A4B" : state === "down" ? "#202020" : "#4A4A4B"
    readonly property color foot: selectedState || state === "down" ? face : "#222222"

    objectName: (bar?.items[index]?.data ?? "") + "Tab"
    enabled: bar?.items[index]?.enabled ?? true
    implicitWidth: count > 0 && bar ? Math.max(90, Math.round(bar.width * (index + 1) / count)
                                                  - Math.round(bar.width * index / count)) : 90
    implicitHeight: 43
    radius: 0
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

    background: Item {
        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: tab.face }
                GradientStop { position: 0.88; color: tab.face }
                GradientStop { position: 1; color: tab.foot }
            }
        }
        Rectangle {
            objectName: "border"
            width: tab.selectedState ? tab.width : 1
            height: tab.selectedState ? 3 : tab.height
            visible: tab.selectedState || tab.index > 0
            color: tab.selectedState ? tab.tabBar?.accentColor ?? "#333333" : "#333333"
        }
    }

    contentItem: TextLabel {
        objectName: "labelDisplay"
        text: tab.text
        font: Theme.typeStyle(15, tab.selectedState ? Font.Bold : Font.Medium)
        color: Theme.card
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}

import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The heading, and under it two columns, each with a fixed section over one that scrolls.
Item {
    id: skin

    required property XHTMLExerciseView host

    readonly property bool split: has("readingText") || has("rightNoScroll")
    readonly property real leftWidth: split ? Math.round(width * 0.574) : width
    // For the sections' own furniture, as the course's other screens have it.
    readonly property color courseColorDark: Theme.courseColor(host.courseClass, "ColorDark")

    function has(section: string): bool {
        return Array.from(host.sections).includes(section);
    }

    state: host.skinState
    states: [
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: Theme.disabledOpacity }
        },
        State { name: "normal" }
    ]

    Item {
        id: backgroundGraphics

        objectName: "backgroundGraphics"
        anchors.fill: parent
        clip: true
        // The view adds the exercise's pictures once it has the document.
        onChildrenChanged: backgroundGraphicShowEffect.restart()
    }
    NumberAnimation {
        id: backgroundGraphicShowEffect

        target: backgroundGraphics
        property: "opacity"
        from: 0
        to: 1
        duration: 400
    }

    Item {
        id: headerGroup

        objectName: "headerGroup"
        width: skin.width
        height: visible ? header.y + header.height + Theme.gap : 0
        visible: skin.has("header")

        XHTMLRichText {
            id: header

            objectName: "headerRichText"
            x: Theme.padding
            y: Theme.gap
            width: skin.width - 2 * Theme.padding
        }
        Rectangle {
            x: -4
            y: headerGroup.height - 1
            width: skin.width + 8
            height: 1
            color: Theme.hairline
        }
    }

    ExerciseColumn {
        y: headerGroup.height
        width: skin.leftWidth
        height: skin.height - y
        fixedName: "noscroll"
        scrollingName: "body"
        hasFixed: skin.has("noscroll")
        fixedColor: Theme.courseColor(skin.host.courseClass, "Tint")
        fixedPadding: 6
    }

    // Made only for an exercise that has a right-hand side.
    Loader {
        readonly property bool isWanted: skin.split

        x: skin.leftWidth
        y: headerGroup.height
        width: skin.width - x
        height: skin.height - y
        visible: skin.split
        onIsWantedChanged: {
            if (isWanted && !item)
                setSource(Qt.resolvedUrl("RightExerciseColumn.qml"), {host: skin.host});
        }
    }
}

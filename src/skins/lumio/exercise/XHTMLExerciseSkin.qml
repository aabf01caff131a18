import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The heading, and under it two columns, each with a fixed section over one that scrolls.
Item {
    id: skin

    required property XHTMLExerciseView host

    readonly property bool split: has("readingText") || has("rightNoScroll")
    readonly property real leftWidth: split ? Math.round(width * 0.574) : width

    function has(section: string): bool {
        return Array.from(host.sections).includes(section);
    }

    Item {
        objectName: "backgroundGraphics"
        anchors.fill: parent
        clip: true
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

    ExerciseColumn {
        x: skin.leftWidth
        y: headerGroup.height
        width: skin.width - x
        height: skin.height - y
        visible: skin.split
        fixedName: "rightNoScroll"
        scrollingName: "readingText"
        hasFixed: skin.has("rightNoScroll")

        Rectangle {
            width: 1
            height: parent.height + Theme.smallGap
            color: Theme.hairline
        }
    }
}

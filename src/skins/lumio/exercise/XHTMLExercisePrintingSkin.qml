import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The sections one below the other, on paper: nothing scrolls, and the instructions carry their icon.
Column {
    id: skin

    required property XHTMLExerciseView host

    function has(section: string): bool {
        return Array.from(host.sections).includes(section);
    }

    spacing: Theme.largeGap
    state: host.skinState
    states: [
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: Theme.disabledOpacity }
        },
        State { name: "normal" }
    ]

    Item {
        objectName: "headerGroup"
        width: skin.width
        height: visible ? Math.max(instructionIcon.height, header.height) : 0
        visible: skin.has("header")

        Picture {
            id: instructionIcon

            objectName: "instructionIcon"
            width: 32
            height: 32
            path: "lumio/exercise/instructionIcon.svg"
        }
        XHTMLRichText {
            id: header

            objectName: "headerRichText"
            x: instructionIcon.width + Theme.gap
            width: parent.width - x
        }
    }

    component Section: Item {
        id: group

        property alias richTextName: text.objectName

        height: visible ? text.height : 0

        XHTMLRichText {
            id: text

            width: group.width
        }
    }

    Section { objectName: "noscrollGroup"; richTextName: "noscrollRichText"; width: skin.width; visible: skin.has("noscroll") }
    Section { objectName: "readingTextGroup"; richTextName: "readingTextRichText"; width: skin.width; visible: skin.has("readingText") }
    Section { objectName: "bodyGroup"; richTextName: "bodyRichText"; width: skin.width; visible: skin.has("body") }
}

import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The right-hand side of an exercise: its fixed section over its reading text.
ExerciseColumn {
    id: column

    required property XHTMLExerciseView host

    fixedName: "rightNoScroll"
    scrollingName: "readingText"
    hasFixed: Array.from(host.sections).includes("rightNoScroll")

    Rectangle {
        width: 1
        height: column.height + Theme.smallGap
        color: Theme.hairline
    }
    // Where the reading text runs on below, it passes under a flat edge.
    Picture {
        objectName: "imgBottomBlur"
        x: 1
        y: column.height - height
        z: 2
        width: column.width - 1 - Theme.padding
        height: Theme.smallGap
        path: "lumio/exercise/bottomBlur.svg"
        fillMode: Image.Stretch
    }
}

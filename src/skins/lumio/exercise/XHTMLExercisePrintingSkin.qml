import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The sections one below the other, with nothing that scrolls.
Column {
    id: skin

    required property XHTMLExerciseView host

    spacing: Theme.largeGap

    XHTMLRichText { objectName: "headerRichText"; width: skin.width }
    XHTMLRichText { objectName: "noscrollRichText"; width: skin.width }
    XHTMLRichText { objectName: "readingTextRichText"; width: skin.width }
    XHTMLRichText { objectName: "bodyRichText"; width: skin.width }
}

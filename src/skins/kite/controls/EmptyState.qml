import QtQuick
import Bandwise.Skins

// One illustration, a heading and a sentence, for a screen that has nothing else to show.
Column {
    id: notice

    property alias picture: illustration.path
    property alias heading: headingLabel.text
    property alias sentence: sentenceLabel.text
    property alias headingName: headingLabel.objectName
    property alias sentenceName: sentenceLabel.objectName
    property alias sentenceFont: sentenceLabel.font

    width: 520
    spacing: Theme.gap

    Picture {
        id: illustration

        width: notice.width
        height: 200
    }
    TextLabel {
        id: headingLabel

        width: notice.width
        topPadding: Theme.gap
        font: Theme.heading
        horizontalAlignment: Text.AlignHCenter
    }
    TextLabel {
        id: sentenceLabel

        width: notice.width
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}

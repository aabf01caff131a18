pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.App
import Bandwise.Framework
import Bandwise.Skins

// One practice test: its number and name, the test and its key, and a listening test's recording.
Item {
    id: page

    required property ExamPracticeZoneSectionView section
    required property int index
    required property var modelData
    readonly property color strip: Theme.courseColor(section.courseClass, "ExamPracticeColor")
    readonly property color dark: Theme.courseColor(section.courseClass, "ExamPracticeDarkColor")

    objectName: "page" + index
    width: ListView.view?.width ?? 0
    height: ListView.view?.height ?? 0

    TextLabel {
        id: number

        objectName: "indexLabel"
        x: 18
        y: Theme.gap
        text: page.index + 1
        font: Theme.display
        color: page.strip
    }
    Column {
        x: number.x + number.width + Theme.gap
        anchors.verticalCenter: number.verticalCenter
        width: page.width - x - number.x

        TextLabel {
            objectName: "moduleLabel"
            text: page.section.moduleCaption
            font: Theme.label
            color: page.dark
        }
        TextLabel {
            objectName: "captionLabel"
            width: parent.width
            text: page.modelData.caption
            font: Theme.subheading
            color: page.dark
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }

    component Choice: Item {
        id: choice

        required property string kind
        required property string attribute
        required property string buttonName

        width: (buttons.width - buttons.spacing) / 2
        height: buttons.height

        ExamPracticeButton {
            objectName: choice.buttonName
            anchors.fill: parent
            enabled: page.modelData.enabled
            text: page.section.copy(choice.buttonName + "Label")
            font: Theme.button
            stripHeight: Theme.touchSize
            thumbnailSource: page.section.thumbnail(choice.kind, page.index)
            pictureBackgroundColor: Theme.courseColor(page.section.courseClass, "Tint")
            textBackgroundColor: page.strip
            onClicked: page.section.choose(page.index, choice.attribute)
        }
        HoverTip {
            text: page.modelData.enabled ? "" : page.section.copy("notCurAvailable")
        }
    }

    Row {
        id: buttons

        x: number.x
        y: 72
        width: page.width - 2 * x
        height: Math.min(230, page.height - y - 4 - (player.visible ? player.height + Theme.largeGap : 0))
        spacing: Theme.largeGap

        Choice { objectName: "practiceTestGroup"; buttonName: "practiceTestButton"; kind: "question"; attribute: "href" }
        Choice { objectName: "answerKeyGroup"; buttonName: "answerKeyButton"; kind: "key"; attribute: "answerHref" }
    }

    AudioPlayer {
        id: player

        objectName: "audioPlayer"
        x: buttons.x
        y: buttons.y + buttons.height + Theme.largeGap
        width: buttons.width
        visible: page.modelData.audio !== ""
        enabled: page.modelData.enabled
        controls: "full"
        src: page.modelData.audio
    }
}

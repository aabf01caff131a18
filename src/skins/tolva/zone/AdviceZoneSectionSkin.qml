import QtQuick
import Bandwise.Framework
import Bandwise.App
import Bandwise.Skins

Item {
    id: skin

    required property AdviceZoneSectionView host

    ZoneSectionHead {
        id: bars
        width: skin.width
        courseClass: skin.host.courseClass
        headingName: "adviceVideoLabel"
        heading: skin.host.copy(headingName)
        instructionName: "adviceVideoInstructionLabel"
        instruction: skin.host.copy(instructionName)
        instructionFontSize: skin.host.instructionFontSize
    }

    VideoSelector {
        objectName: "videoSelector"
        anchors.fill: parent
        anchors.margins: Theme.pageMargin
        anchors.topMargin: bars.height + Theme.gap
        anchors.bottomMargin: info.visible ? info.height + Theme.largeGap : Theme.smallGap
    }

    InfoLabel {
        id: info
        objectName: "infoLabel"
        x: Theme.pageMargin
        y: skin.height - height - Theme.gap
        width: skin.width - 2 * x
        visible: skin.host.courseClass === "reading" || skin.host.courseClass === "listening"
        caption: skin.host.copy("adviceVideoInfo")
    }
}

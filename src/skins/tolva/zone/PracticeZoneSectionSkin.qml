pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.App
import Bandwise.Skins

Item {
    id: skin

    required property PracticeZoneSectionView host

    ZoneSectionHead {
        id: bars
        width: skin.width
        courseClass: skin.host.courseClass
        headingName: "practiceZoneLabel"
        heading: skin.host.copy(headingName)
        instructionName: "practiceZoneInstructionLabel"
        instruction: skin.host.copy(instructionName)
        instructionFontSize: skin.host.instructionFontSize
    }

    ItemList {
        id: unitList
        objectName: "unitList"
        anchors.fill: parent
        anchors.topMargin: bars.height + 6
        anchors.bottomMargin: 6
        model: skin.host.groups

        delegate: UnitListItemRenderer {
            required property int index
            required property var modelData

            width: unitList.width
            text: modelData.caption
            message: skin.host.copy("difficulty")
            difficultyExercise: modelData.difficultyExercise
            enabled: modelData.enabled
            courseClass: skin.host.courseClass
            selected: index === skin.host.selectedIndex
            ruled: index < unitList.count - 1
            onClicked: skin.host.selectGroup(index)
        }
    }

    DisabledPopupWatcher {
        target: unitList
        text: skin.host.copy("notCurAvailable")
    }
}

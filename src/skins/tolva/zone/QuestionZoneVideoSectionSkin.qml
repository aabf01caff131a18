import QtQuick
import Bandwise.Framework
import Bandwise.App
import Bandwise.Skins

Rectangle {
    id: skin

    required property QuestionZoneVideoSectionView host

    color: Theme.card

    IconButton {
        objectName: "questionZoneBackButton"
        x: Theme.smallGap
        y: 6
        text: skin.host.copy("Back")
        iconName: "arrow_back"
        iconColor: Theme.courseColor(skin.host.courseClass, "ColorDark")
        onClicked: skin.host.returnToQuestionZone()
    }
    TextLabel {
        x: 55
        height: skin.host.isPlatformiPad ? 37 : 57
        text: skin.host.copy("questionVideoLabel")
        font: Theme.subheading
        color: Theme.courseColor(skin.host.courseClass, "ColorDark")
        verticalAlignment: Text.AlignVCenter
    }

    VideoSelector {
        objectName: "videoSelector"
        x: skin.host.isPlatformiPad ? 55 : 20
        y: skin.host.isPlatformiPad ? 37 : 57
        width: skin.width - 2 * x
        height: skin.height - y - Theme.gap
    }
}

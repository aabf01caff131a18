import QtQuick
import Bandwise.Framework
import Bandwise.Skins

SecondaryButton {
    required property VideoSelector selector

    objectName: "scriptButton"
    visible: selector.hasScript
    text: selector.copy("videoScript")
    iconName: "subject"
    onClicked: selector.openScript()
}

import QtQuick
import Bandwise.App
import Bandwise.Skins

Item {
    id: skin

    required property CourseBarRenderer host

    implicitHeight: 36
    Accessible.role: Accessible.ProgressBar
    Accessible.name: host.text

    TextLabel {
        objectName: "commentLabel"
        width: skin.width
        height: 18
        text: skin.host.text
        font: Theme.label
        color: Theme.courseColor(skin.host.courseClass, "ColorDark")
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        Accessible.ignored: true
    }

    Rectangle {
        objectName: "backColour"
        y: skin.height - height
        width: skin.width
        height: 10
        radius: height / 2
        color: skin.host.hidden ? Theme.disabledColor : Theme.courseColor(skin.host.courseClass, "ColorDark")

        Rectangle {
            objectName: "overallProgressRect"
            width: parent.width * skin.host.percentWidth / 100
            height: parent.height
            radius: parent.radius
            color: Theme.courseColor(skin.host.courseClass, "Color")
        }
    }
}

import QtQuick
import Bandwise.Framework
import Bandwise.Skins

Item {
    id: skin

    required property ProgressBarRenderer host

    implicitHeight: 44
    Accessible.role: Accessible.ProgressBar
    Accessible.name: host.text

    TextLabel {
        objectName: "commentLabel"
        width: skin.width
        height: 22
        text: skin.host.text
        font: Theme.subheading
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    Rectangle {
        objectName: "track"
        y: skin.height - height
        width: skin.width
        height: 12
        radius: height / 2
        color: skin.host.trackColour

        Rectangle {
            objectName: "overallProgressRect"
            width: parent.width * skin.host.percentWidth / 100
            height: parent.height
            radius: parent.radius
            color: skin.host.fillColour
        }
    }
}

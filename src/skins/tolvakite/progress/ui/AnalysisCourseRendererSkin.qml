import QtQuick
import Bandwise.Skins

// The box of one course: its name and picture, its time and its share of the whole.
Rectangle {
    id: box

    property string courseClass
    property string caption
    property string time
    property string share

    implicitWidth: 218
    implicitHeight: 183
    radius: Theme.cardRadius
    color: Theme.courseColor(courseClass, "Tint")
    Accessible.role: Accessible.StaticText
    Accessible.name: caption + ", " + time

    Rectangle {
        objectName: "fillColour"
        x: 16
        y: 16
        width: 56
        height: 56
        radius: 28
        color: Theme.courseColor(box.courseClass, "Color")

        Icon {
            objectName: "icon"
            anchors.centerIn: parent
            name: Theme[box.courseClass + "IconBare"] ?? "school"
            size: 30
            color: Theme.card
        }
    }

    TextLabel {
        objectName: "captionLabel"
        x: 84
        y: 16
        width: box.width - x - 12
        height: 56
        text: box.caption
        font: Theme.subheading
        color: Theme.courseColor(box.courseClass, "ColorDark")
        verticalAlignment: Text.AlignVCenter
    }

    TextLabel {
        objectName: "timeLabel"
        x: 16
        y: 92
        width: box.width - 32
        text: box.time
        font: Theme.heading
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
    }

    TextLabel {
        objectName: "shareLabel"
        x: 16
        y: 132
        width: box.width - 32
        text: box.share
        font: Theme.note
        color: Theme.muted
    }
}

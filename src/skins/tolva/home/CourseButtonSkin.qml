import QtQuick
import Bandwise.Skins

// The card of one skill, in layers from the bottom: its underlay, its fill, the course's scene with the pale
// disc over it, the line under the scene, or the two pressed-in lines while pressed, the border, the course's
// picture, the caption, the tagline and the arrow. It leaves room at the bottom for the coverage bar.
BaseButton {
    id: control

    required property string courseClass
    property string tagline
    readonly property color tint: Theme.courseColor(courseClass, "Tint")
    readonly property bool over: hovered && !down
    // Shades the fills darker under the pointer, and darker still while pressed.
    readonly property real shade: down ? 1.14 : over ? 1.04 : 1
    readonly property real sceneHeight: height - 132

    radius: Theme.cardRadius
    // A faded card would let the header show through, so it is veiled instead.
    opacity: 1

    Rectangle {
        objectName: "shadow"
        y: 1
        width: control.width
        height: control.height
        radius: control.radius
        color: Qt.alpha(Theme.navy, 0.06)
    }
    Card {
        objectName: "fill"
        anchors.fill: parent
        radius: control.radius
        color: Qt.darker(Theme.card, control.shade)
        border.width: 0
    }
    CornerBox {
        objectName: "lowlight"
        x: 1
        y: 1
        width: control.width - 2
        height: control.sceneHeight
        topRadius: control.radius - 1
        color: Qt.darker(control.tint, control.shade)
        clip: true

        Rectangle {
            objectName: "highlight"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.22
            width: parent.height * 1.73
            height: width
            radius: width / 2
            color: Qt.alpha(Theme.card, 0.4)
        }
    }
    Rectangle {
        objectName: "highlightStroke"
        x: 1
        y: control.sceneHeight
        width: control.width - 2
        height: 1
        visible: !control.down
        color: Theme.hairline
    }
    Rectangle {
        objectName: "hldownstroke1"
        x: control.radius
        y: 1
        width: control.width - 2 * x
        height: 1
        visible: control.down
        color: Qt.alpha(Theme.navy, 0.16)
    }
    Rectangle {
        objectName: "hldownstroke2"
        x: control.radius
        y: 2
        width: control.width - 2 * x
        height: 1
        visible: control.down
        color: Qt.alpha(Theme.navy, 0.08)
    }
    Rectangle {
        objectName: "border"
        anchors.fill: parent
        radius: control.radius
        color: "transparent"
        border.color: Theme.hairline
    }
    Picture {
        x: 1
        y: 1
        width: control.width - 2
        height: control.sceneHeight
        path: "assets/courses/" + control.courseClass + ".svg"
    }

    TextLabel {
        id: caption
        objectName: "labelDisplay"
        x: 17
        y: control.sceneHeight + Theme.gap
        height: 28
        text: control.text
        font: Theme.heading
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    TextLabel {
        objectName: "taglineDisplay"
        x: caption.x
        y: caption.y + caption.height + 2
        width: control.width - 2 * x
        opacity: control.over ? 0.9 : 1
        text: control.tagline
        font: Theme.note
        color: Theme.muted
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Icon {
        objectName: "arrowDisplay"
        x: control.width - width - caption.x
        anchors.verticalCenter: caption.verticalCenter
        opacity: control.over ? 0.9 : 1
        name: control.enabled ? "arrow_forward" : "lock"
        size: 22
        color: Theme.courseColor(control.courseClass, "ColorDark")
    }

    Card {
        z: 1
        anchors.fill: parent
        visible: !control.enabled
        opacity: Theme.disabledOpacity
    }
}

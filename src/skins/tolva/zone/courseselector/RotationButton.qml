import QtQuick
import Bandwise.Skins

// One course on the wheel. Under a mouse it grows and shows its name on a tag.
BaseButton {
    id: control

    required property string courseClass
    // The course's sign, an Icon, drawn in the button's colours.
    property url loaderSource
    property string labelText: text
    property bool active
    property bool tabletButtonMode
    readonly property bool expanded: hovered && !down && !tabletButtonMode
    readonly property color dark: Theme.courseColor(courseClass, "ColorDark")

    width: 60
    height: 60
    radius: 30
    transformOrigin: Item.TopLeft

    Item {
        anchors.fill: parent
        Rectangle {
            objectName: "imageTag"
            x: control.expanded ? 60 : 0
            anchors.verticalCenter: parent.verticalCenter
            width: label.implicitWidth + 28
            height: 32
            radius: Theme.fieldRadius
            color: control.dark
            opacity: control.expanded ? 0.9 : 0
            visible: control.expanded

            Behavior on x { enabled: control.expanded; NumberAnimation { duration: 200 } }
            Behavior on opacity { enabled: control.expanded; NumberAnimation { duration: 200 } }

            TextLabel {
                id: label
                objectName: "imageLabel"
                x: Theme.largeGap
                anchors.verticalCenter: parent.verticalCenter
                text: control.labelText
                font: Theme.label
                color: Theme.card
                Accessible.ignored: true
            }
        }

        // Drawn at the size of the front slot and scaled down, so that it is sharp there too.
        Rectangle {
            readonly property color fill: control.active ? control.dark : Theme.courseColor(control.courseClass, "Tint")

            objectName: "imageLoader"
            anchors.centerIn: parent
            width: 90
            height: 90
            scale: (control.expanded ? 76 : 60) / width
            radius: width / 2
            color: control.down ? Theme.pressed(fill) : fill
            border.width: control.active ? 4 : 3
            border.color: Theme.courseColor(control.courseClass, "Color")

            Loader {
                id: sign

                anchors.centerIn: parent
                source: control.loaderSource

                Binding {
                    target: sign.item
                    when: sign.status === Loader.Ready
                    property: "size"
                    value: 43
                }
                Binding {
                    target: sign.item
                    when: sign.status === Loader.Ready
                    property: "color"
                    value: control.active ? Theme.card : control.dark
                }
            }
        }
    }
}

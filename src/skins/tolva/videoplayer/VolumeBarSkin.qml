import QtQuick
import QtQuick.Templates as T
import Bandwise.Framework
import Bandwise.Skins

// A mute button whose slider pops up under a mouse, with the keyboard's focus, or for a while after a touch.
Item {
    id: bar

    required property MvxVideoPlayer player
    readonly property bool focused: muteButton.activeFocus || slider.activeFocus
    readonly property bool open: overButton.hovered || overSlider.hovered || linger.running || slider.pressed
                                 || muteButton.visualFocus || slider.activeFocus

    width: Theme.touchSize
    height: Theme.touchSize

    Timer {
        id: linger
        interval: 1500
    }

    MuteButtonSkin {
        id: muteButton
        objectName: "muteButton"
        player: bar.player
        onClicked: linger.restart()

        HoverHandler {
            id: overButton
            acceptedDevices: PointerDevice.Mouse
            onHoveredChanged: linger.restart()
        }
    }

    // Pops up above the mute button.
    Item {
        objectName: "popup"
        visible: bar.open

        Rectangle {
            objectName: "dropDown"
            y: -height
            width: bar.width
            height: 112
            radius: Theme.fieldRadius
            visible: bar.open
            color: Qt.alpha(Theme.navy, 0.88)

            HoverHandler {
                id: overSlider
                acceptedDevices: PointerDevice.Mouse
            }

            T.Slider {
                id: slider
                objectName: "volumeSlider"
                y: Theme.smallGap
                width: parent.width
                height: parent.height - 2 * y
                orientation: Qt.Vertical
                value: bar.player.muted ? 0 : bar.player.volume
                focusPolicy: Qt.TabFocus
                Accessible.name: muteButton.text
                onMoved: {
                    bar.player.volume = value;
                    bar.player.muted = false;
                    linger.restart();
                }

                background: Rectangle {
                    objectName: "track"
                    x: (slider.width - width) / 2
                    width: 6
                    radius: 3
                    color: Theme.sun
                }
                handle: VideoSliderThumb {
                    x: (slider.width - width) / 2
                    y: slider.visualPosition * (slider.height - height)
                    focused: slider.visualFocus
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Bandwise.Skins

T.Slider {
    id: slider

    implicitWidth: Theme.touchSize
    orientation: Qt.Vertical
    focusPolicy: Qt.TabFocus

    background: Item {
        VSliderTrackSkin {
            anchors.centerIn: parent
            height: slider.height - Theme.smallGap
        }
    }
    handle: VSliderThumbSkin {
        x: (slider.width - width) / 2
        y: slider.visualPosition * (slider.height - height)
        border.color: slider.visualFocus ? Theme.link : Theme.raised
    }
}

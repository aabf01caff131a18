import QtQuick
import Bandwise.Skins

// The video tip of the Chinese interface. Chinese characters are set at the regular weight, which reads more
// clearly than the medium one at this size, with a little less room at the sides, so that a sentence fits in
// three lines of the same callout.
VideoTip {
    textFont: Theme.typeStyle(13, Font.Normal)
    sidePadding: Theme.smallGap
}

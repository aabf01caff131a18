import QtQuick
import Bandwise.Skins

// As low as a minimised recorder needs it to be.
FeedbackTitleWindowSkin {
    minimumSize: Qt.size(360, 0)
}

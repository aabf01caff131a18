import QtQuick
import Bandwise.Skins

// The partner's logo together with the maker's.
Row {
    spacing: Theme.smallGap

    component Wordmark: TextLabel {
        height: 24
        font: Theme.label
        color: Theme.muted
        verticalAlignment: Text.AlignVCenter
    }

    Picture {
        y: 4
        width: 16
        height: 16
        path: "assets/partnerMark.svg"
    }
    Wordmark { text: "Quorvane" }
    Rectangle {
        y: 5
        width: 1
        height: 14
        color: Theme.disabledColor
    }
    Wordmark { text: "Quillon" }
}

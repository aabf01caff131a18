import QtQuick
import QtQuick.Layouts
import Bandwise.Skins

// The logos and the module's name in the middle of the top bar.
Item {
    id: header

    property string moduleName
    property bool decorated: true

    objectName: "titleHeader"

    component Divider: Rectangle {
        implicitWidth: 1
        color: Theme.disabledColor
    }

    RowLayout {
        // With the bar's margin, the exam's logo stands 25 from the left edge of the screen.
        x: 5
        height: header.height
        spacing: Theme.gap

        TOLVALogo { objectName: "TOLVALogo" }
        TextLabel { text: "Bandwise"; font: Theme.heading; color: Theme.navy }
        Divider { implicitHeight: 20; visible: header.moduleName !== "" }
        TextLabel {
            objectName: "moduleLabel"
            text: header.moduleName
            font: Theme.typeStyle(15, Font.Normal)
            color: Theme.muted
        }
    }

    Picture {
        objectName: "GreyCircles"
        x: partners.x - width - 25
        width: 128
        height: 63
        visible: header.decorated
        path: "tolva/title/assets/GreyCircles.svg"
    }

    RowLayout {
        id: partners
        objectName: "QuorvaneQuillonLogo"
        x: header.width - width - 4
        height: header.height
        visible: header.decorated
        spacing: Theme.smallGap

        Picture { implicitWidth: 18; implicitHeight: 18; path: "tolva/title/assets/QuorvaneMark.svg" }
        TextLabel { text: "Quorvane"; font: Theme.label; color: Theme.muted }
        Divider { implicitHeight: 14 }
        TextLabel { text: "Quillon"; font: Theme.label; color: Theme.muted }
    }
}

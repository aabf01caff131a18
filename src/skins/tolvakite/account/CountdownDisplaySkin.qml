pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.App
import Bandwise.Skins

// Four tiles on the navy banner: days in sun colour, then hours, minutes and seconds.
Row {
    id: skin

    required property CountdownDisplay host

    spacing: 8

    Repeater {
        model: [
            { part: "daysTxt", value: skin.host.daysText, caption: "countdownDays" },
            { part: "hoursTxt", value: skin.host.hoursText, caption: "countdownHours" },
            { part: "minsTxt", value: skin.host.minutesText, caption: "countdownMinutes" },
            { part: "secsTxt", value: skin.host.secondsText, caption: "countdownSeconds" }
        ]

        Rectangle {
            id: tile

            required property var modelData
            required property int index

            width: 80
            height: 72
            radius: Theme.fieldRadius
            color: Theme.raised
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.value + " " + caption.text

            TextLabel {
                objectName: tile.modelData.part
                y: 8
                width: tile.width
                text: tile.modelData.value
                font: Theme.typeStyle(32, Font.Bold)
                color: tile.index === 0 ? Theme.sun : Theme.card
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
                Accessible.ignored: true
            }
            TextLabel {
                id: caption

                y: 47
                width: tile.width
                text: skin.host.copy(tile.modelData.caption)
                font: Theme.typeStyle(13, Font.Normal)
                color: Theme.textOnNavy
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.Skins

// A card of six weeks below the field, or above it where there is no room; a press beside it closes it.
Item {
    id: skin

    required property MonthChooser host
    readonly property DateField field: host.field

    focus: true
    Keys.onEscapePressed: field.close()

    MouseArea {
        anchors.fill: parent
        onPressed: skin.field.close()
    }

    Rectangle {
        x: card.x + 4
        y: card.y + 4
        width: card.width
        height: card.height
        radius: card.radius
        color: Theme.underlay
    }

    Rectangle {
        id: card

        readonly property real below: skin.host.anchor.bottom + 4

        objectName: "monthChooser"
        x: Math.max(Theme.pageMargin, Math.min(skin.host.anchor.left, skin.width - width - Theme.pageMargin))
        y: below + height <= skin.height - Theme.pageMargin ? below : skin.host.anchor.top - height - 4
        width: 7 * 40 + 2 * Theme.gap
        height: content.height + 2 * Theme.gap
        radius: Theme.cardRadius
        color: Theme.card
        border.color: Theme.outline

        // Presses on the card stay on the card.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: content

            x: Theme.gap
            y: Theme.gap
            width: card.width - 2 * x
            spacing: Theme.smallGap

            Item {
                width: content.width
                height: Theme.touchSize

                PrevMonthSkin {
                    height: parent.height
                    text: skin.field.previousMonthLabel
                    enabled: skin.field.canShowPreviousMonth
                    onClicked: skin.field.showPreviousMonth()
                }
                TextLabel {
                    objectName: "monthTitle"
                    anchors.centerIn: parent
                    text: skin.field.monthTitle
                    font: Theme.subheading
                    wrapMode: Text.NoWrap
                }
                NextMonthSkin {
                    x: parent.width - width
                    width: 30
                    height: parent.height
                    text: skin.field.nextMonthLabel
                    enabled: skin.field.canShowNextMonth
                    onClicked: skin.field.showNextMonth()
                }
            }

            Grid {
                columns: 7

                Repeater {
                    model: skin.field.weekdayNames

                    TextLabel {
                        required property string modelData

                        width: 40
                        height: 24
                        text: modelData
                        font: Theme.label
                        color: Theme.muted
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.NoWrap
                    }
                }

                Repeater {
                    model: skin.field.days

                    BaseButton {
                        id: day

                        required property var modelData
                        required property int index

                        objectName: "day"
                        width: 40
                        height: Theme.touchSize
                        radius: 20
                        text: modelData.day
                        enabled: modelData.selectable
                        opacity: enabled ? 1 : 0.35
                        Accessible.selected: modelData.selected
                        onClicked: skin.field.chooseShownDay(index)

                        background: Rectangle {
                            x: 2
                            y: 4
                            width: 36
                            height: 36
                            radius: 18
                            color: day.modelData.selected ? Theme.navy : day.down ? Theme.mist : "transparent"
                        }
                        contentItem: TextLabel {
                            text: day.text
                            font: day.modelData.selected ? Theme.button : Theme.body
                            color: day.modelData.selected ? Theme.card : day.modelData.inMonth ? Theme.ink : Theme.muted
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.NoWrap
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Bandwise.Platform
import Bandwise.Skins

// The field shows the chosen day beside a calendar icon; a tap opens the month chooser below it.
BaseButton {
    id: skin

    required property DateField host

    objectName: "openButton"
    implicitWidth: 272
    implicitHeight: Theme.touchSize
    radius: Theme.fieldRadius
    text: host.text
    Accessible.role: Accessible.ComboBox
    Accessible.name: host.Accessible.name + " " + host.text
    onClicked: host.open()

    background: Rectangle {
        radius: skin.radius
        color: skin.down ? Theme.mist : Theme.card
        border.width: skin.host.isOpen ? 2 : 1
        border.color: skin.host.isOpen ? Theme.link : Theme.outline
    }

    contentItem: Item {
        TextLabel {
            objectName: "labelDisplay"
            x: Theme.gap
            width: parent.width - x - calendar.width - 2 * Theme.smallGap
            height: parent.height
            text: skin.text
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Icon {
            id: calendar
            x: parent.width - width - 10
            anchors.verticalCenter: parent.verticalCenter
            name: "event"
            size: 22
        }
    }

    Connections {
        target: skin.host

        function onOpenChanged() {
            if (skin.host.isOpen)
                chooser.open();
            else
                chooser.close();
        }
    }

    T.Popup {
        id: chooser

        objectName: "monthChooser"
        y: skin.height + 4
        width: 7 * 40 + 2 * padding
        padding: Theme.gap
        modal: false
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        onClosed: skin.host.close()

        background: Rectangle {
            radius: Theme.cardRadius
            color: Theme.card
            border.color: Theme.outline

            Rectangle {
                z: -1
                x: 4
                y: 4
                width: parent.width
                height: parent.height
                radius: parent.radius
                color: Theme.underlay
            }
        }

        contentItem: Column {
            spacing: Theme.smallGap

            Item {
                width: parent.width
                height: Theme.touchSize

                MonthButton {
                    objectName: "prevMonthButton"
                    iconName: "chevron_left"
                    enabled: skin.host.canShowPreviousMonth
                    onClicked: skin.host.showPreviousMonth()
                }
                TextLabel {
                    objectName: "monthTitle"
                    anchors.centerIn: parent
                    text: skin.host.monthTitle
                    font: Theme.subheading
                    wrapMode: Text.NoWrap
                }
                MonthButton {
                    objectName: "nextMonthButton"
                    x: parent.width - width
                    iconName: "chevron_right"
                    enabled: skin.host.canShowNextMonth
                    onClicked: skin.host.showNextMonth()
                }
            }

            Grid {
                columns: 7

                Repeater {
                    model: skin.host.weekdayNames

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
                    model: skin.host.days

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
                        onClicked: skin.host.chooseShownDay(index)

                        background: Rectangle {
                            anchors.centerIn: parent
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

    component MonthButton: BaseButton {
        id: month

        property string iconName

        width: Theme.touchSize
        height: Theme.touchSize
        radius: Theme.fieldRadius

        background: Rectangle {
            radius: month.radius
            color: month.down ? Theme.mist : "transparent"
        }
        contentItem: Icon {
            name: month.iconName
        }
    }
}

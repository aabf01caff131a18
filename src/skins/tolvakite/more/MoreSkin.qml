pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.App
import Bandwise.Skins

// Two sub-pages behind a bar of two buttons: about us, and how to reach us.
Item {
    id: skin

    required property MoreView host

    Rectangle {
        objectName: "moreNavBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: bar.width + 8
        height: Theme.touchSize + 8
        radius: Theme.buttonRadius + 4
        color: Theme.mist
        Accessible.role: Accessible.PageTabList

        Row {
            id: bar

            x: 4
            y: 4

            Repeater {
                model: skin.host.navItems

                BaseButton {
                    id: item

                    required property var modelData
                    readonly property bool selected: skin.host.currentState === modelData.data

                    objectName: modelData.data + "Button"
                    width: Math.max(180, implicitWidth)
                    horizontalPadding: Theme.padding
                    text: modelData.label
                    Accessible.role: Accessible.PageTab
                    Accessible.selected: selected
                    onClicked: skin.host.choose(modelData.data)

                    background: Rectangle {
                        radius: Theme.buttonRadius
                        color: item.selected ? Theme.navy : item.down ? Theme.pressed(Theme.mist) : "transparent"
                    }
                    contentItem: TextLabel {
                        text: item.text
                        font: Theme.typeStyle(16, item.selected ? Font.Bold : Font.Medium)
                        color: item.selected ? Theme.card : Theme.navy
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    Card {
        id: page

        x: Theme.pageMargin
        y: Theme.gap + Theme.touchSize + 8 + Theme.gap
        width: skin.width - 2 * x
        height: skin.height - y - Theme.pageMargin

        Item {
            objectName: "aboutGroup"
            anchors.fill: parent
            anchors.margins: Theme.padding
            visible: skin.host.currentState === "about"

            Picture {
                id: aboutGraphic
                objectName: "AboutGraphic"
                width: 280
                height: 210
                path: "tolvakite/more/assets/aboutGraphic.svg"
            }
            Picture {
                objectName: "AboutLogos"
                y: aboutGraphic.height + Theme.padding
                width: 280
                height: 64
                path: "tolvakite/more/assets/aboutLogos.svg"
            }
            Scroller {
                id: aboutScroller

                x: aboutGraphic.width + Theme.padding
                width: parent.width - x + barSpace
                height: parent.height
                contentHeight: aboutText.height

                InformationText {
                    id: aboutText
                    objectName: "aboutUsRichText"
                    width: aboutScroller.width - aboutScroller.barSpace
                    columnCount: 2
                    text: skin.host.copy("aboutUsContent")
                }
            }
        }

        Column {
            objectName: "contactGroup"
            anchors.fill: parent
            anchors.margins: Theme.padding
            spacing: Theme.padding
            visible: skin.host.currentState === "contact"

            ContactRow {
                picture: "contactTechnical"
                pictureName: "ContactTechnicalImage"
                textName: "contactUsRichText1"
                text: skin.host.contactText
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.hairline
            }
            ContactRow {
                picture: "contactContent"
                pictureName: "ContactContentImage"
                textName: "contactUsRichText2"
                text: skin.host.copy("contactUsContent2")
            }
        }
    }

    component ContactRow: Row {
        id: row

        property string picture
        property string pictureName
        property string textName
        property alias text: body.text

        width: parent.width
        spacing: Theme.padding

        Picture {
            objectName: row.pictureName
            width: 160
            height: 120
            path: "tolvakite/more/assets/" + row.picture + ".svg"
        }
        InformationText {
            id: body
            objectName: row.textName
            width: row.width - 160 - Theme.padding
        }
    }
}

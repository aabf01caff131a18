pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.App
import Bandwise.Skins

// Two sub-pages behind a bar of two buttons: about us, and how to reach us.
Item {
    id: skin

    required property MoreView host

    SegmentedBar {
        id: navBar

        objectName: "moreNavBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap

        Repeater {
            model: skin.host.navItems

            SegmentButton {
                required property var modelData

                objectName: modelData.data + "Button"
                text: modelData.label
                selected: skin.host.currentState === modelData.data
                onClicked: skin.host.choose(modelData.data)
            }
        }
    }

    Card {
        id: page

        x: Theme.pageMargin
        y: navBar.y + navBar.height + Theme.gap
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

import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The full ending page: thanks and the two links on the left, the credits on the right.
Item {
    id: skin

    required property EndingView host

    Column {
        id: thanks

        anchors.verticalCenter: parent.verticalCenter
        x: 2 * Theme.pageMargin
        width: skin.width / 2 - 2 * x
        spacing: Theme.largeGap

        Picture {
            objectName: "endLogo"
            width: thanks.width
            height: 200
            path: "assets/sunrise.svg"
        }
        TextLabel {
            objectName: "thankYouLabel"
            width: thanks.width
            text: skin.host.copy("thankYouLabel")
            font: Theme.title
            horizontalAlignment: Text.AlignHCenter
        }
        LinkButton {
            objectName: "weWouldLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: skin.host.copy("weWouldLabel")
            iconName: "rate_review"
            onClicked: skin.host.openQuestionnaire()
        }
        MoreButtonSkin {
            objectName: "moreButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: skin.host.copy("moreButton")
            onClicked: skin.host.openMore()
        }
    }

    Card {
        x: skin.width / 2
        y: Theme.pageMargin
        width: skin.width / 2 - Theme.pageMargin
        height: skin.height - 2 * y

        Scroller {
            id: scroller

            anchors.fill: parent
            anchors.margins: Theme.padding
            contentHeight: credits.height

            Column {
                id: credits

                width: scroller.width - scroller.barSpace
                spacing: Theme.largeGap

                RichLabel {
                    objectName: "creditCaptionLabel"
                    width: credits.width
                    text: skin.host.copy("creditCaptionLabel")
                }
                CreditsText {
                    width: credits.width
                    host: skin.host
                }
                QuorvaneQuillonLogo {}
                TextLabel {
                    objectName: "thankYouLabel2"
                    text: skin.host.copy("thankYouLabel")
                    font: Theme.note
                    color: Theme.muted
                }
            }
        }
    }
}

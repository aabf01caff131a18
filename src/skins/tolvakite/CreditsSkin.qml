import QtQuick
import Bandwise.Framework
import Bandwise.Skins

// The tablet's ending screen: the credits alone.
Item {
    id: skin

    required property LumioView host

    Card {
        anchors.centerIn: parent
        width: 720
        height: Math.min(skin.height - 2 * Theme.pageMargin, page.height + 2 * Theme.padding)

        Scroller {
            id: scroller

            anchors.fill: parent
            anchors.margins: Theme.padding
            contentHeight: page.height

            Column {
                id: page

                x: scroller.barSpace
                width: scroller.width - 2 * x
                spacing: Theme.padding

                Picture {
                    width: page.width
                    height: 160
                    path: "assets/sunrise.svg"
                }
                CreditsText {
                    width: page.width
                    host: skin.host
                }
            }
        }
    }
}

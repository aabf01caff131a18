import QtQuick
import Bandwise.Platform
import Bandwise.App
import Bandwise.Skins

// The right half is transparent: the application's background, logo and circles show through it.
Item {
    id: skin

    required property LoginView host
    readonly property bool registering: host.currentState === "register"

    onRegisteringChanged: {
        if (registering && !registration.item)
            registration.setSource("login/RegisterForm.qml", { host: skin.host });
    }

    LoginHero {
        id: hero

        visible: skin.width >= 900
        width: visible ? skin.width - 484 : 0
        height: skin.height
        productName: skin.host.copy("productName")
        tagline: skin.host.copy("loginTagline")

        FlatUnderlay {
            objectName: "dropShadowFilter2"
            anchors.fill: parent
        }
    }

    LongRateButtonSkin {
        id: rateButton

        objectName: "longRateButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.pageMargin
        text: skin.host.copy("longRateButton")
        borderColor: Theme.hairline
        onClicked: skin.host.openStorePage()

        FlatUnderlay {
            objectName: "dropShadowFilter"
            anchors.fill: parent
            radius: rateButton.radius
        }
    }

    Scroller {
        id: scroller

        anchors.left: hero.right
        anchors.right: parent.right
        anchors.top: rateButton.bottom
        anchors.topMargin: Theme.smallGap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        contentHeight: card.height

        SignInContainerSkin {
            id: card

            objectName: "signInContainer"
            x: Math.round((scroller.width - width) / 2)
            y: Math.max(0, Math.round((scroller.height - height) / 2))
            width: Math.min(404, scroller.width - 2 * scroller.barSpace)

            TOLVALoginLogo {
                visible: !skin.registering && skin.height >= 700
            }
            Column {
                spacing: 2

                TextLabel {
                    width: card.contentWidth
                    text: skin.host.copy(skin.registering ? "selfRegisterCaption" : "loginCaption")
                    font: Theme.title
                    Accessible.role: Accessible.Heading
                }
                TextLabel {
                    width: card.contentWidth
                    text: skin.host.copy(skin.registering ? "selfRegisterDetail" : "loginDetail")
                    color: Theme.muted
                }
            }
            TextLabel {
                objectName: "productVersionLabel"
                visible: text !== "" && !buttonBar.visible
                text: skin.host.productVersionText
                font: Theme.subheading
                color: Theme.navy
            }
            // Hidden until the view has modules to offer.
            ButtonBar {
                id: buttonBar

                objectName: "buttonBar"
                styleName: "loginButtonBar"
                visible: false
                width: card.contentWidth
            }
            SignInForm {
                objectName: "signInGroup"
                visible: !skin.registering
                width: card.contentWidth
                host: skin.host
            }
            // Made when the learner first asks to register, and kept, with what was typed into it, after.
            Loader {
                id: registration

                objectName: "registerGroup"
                visible: skin.registering
                width: card.contentWidth
            }
        }
    }

    TextLabel {
        objectName: "versionLabel"
        anchors.horizontalCenter: scroller.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        text: skin.host.copy("versionLabel", { versionNumber: skin.host.versionNumber })
        font: Theme.typeStyle(13, Font.Normal)
        color: Theme.muted
    }
}

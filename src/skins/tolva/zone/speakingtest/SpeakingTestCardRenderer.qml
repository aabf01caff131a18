pragma ComponentBehavior: Bound
import QtQuick
import Bandwise.App
import Bandwise.Skins

// A test card. It turns on its vertical axis from its cover to its task and on to the reflection.
Item {
    id: card

    required property SpeakingTestView screen
    required property int index
    required property var modelData
    property string face: screen.startedCard !== index ? "cover"
                        : screen.isReflectionShow ? "reflection" : "task"

    objectName: "card" + index
    width: ListView.view?.width ?? 0
    height: ListView.view?.height ?? 0

    // The face changes while the card is edge on.
    Behavior on face {
        SequentialAnimation {
            NumberAnimation { target: turn; property: "angle"; to: 90; duration: 180; easing.type: Easing.InQuad }
            PropertyAction {}
            NumberAnimation { target: turn; property: "angle"; from: -90; to: 0; duration: 220; easing.type: Easing.OutQuad }
        }
    }

    component Heading: TextLabel {
        x: Theme.pageMargin
        height: 48
        verticalAlignment: Text.AlignVCenter
        font: Theme.subheading
        color: Theme.card
    }
    component Passage: Scroller {
        id: passage

        property alias text: words.text
        property string name

        x: Theme.pageMargin
        width: parent.width - x - Theme.smallGap
        contentHeight: words.height

        RichLabel {
            id: words

            objectName: passage.name
            width: passage.width - passage.barSpace
            fontSize: 15
            paragraphSpacing: Theme.smallGap
        }
    }
    component Reminder: Row {
        property alias picture: icon.path
        property alias text: caption.text

        spacing: Theme.smallGap

        Picture {
            id: icon

            width: 26
            height: 34
        }
        TextLabel {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            width: 160
            font: Theme.note
            color: Theme.muted
        }
    }

    Card {
        anchors.fill: parent
        anchors.margins: 18
        anchors.bottomMargin: 10
        transform: Rotation {
            id: turn

            origin.x: card.width / 2 - 18
            origin.y: card.height / 2
            axis { x: 0; y: 1; z: 0 }
        }

        CornerBox {
            width: parent.width
            height: 48
            topRadius: Theme.cardRadius
            color: Theme.speakingColorDark
        }

        Item {
            objectName: "coverGroup"
            anchors.fill: parent
            visible: card.face === "cover"
            opacity: card.modelData.enabled ? 1 : Theme.disabledOpacity

            Heading {
                objectName: "speakingTestHeaderLeftLabel"
                text: card.screen.copy("speakingTestHeader", { number: card.index + 1 })
            }
            Heading {
                objectName: "speakingTestHeaderRightLabel"
                x: parent.width - width - Theme.pageMargin
                text: card.modelData.caption
                font: Theme.note
            }
            Picture {
                id: picture

                x: 1
                y: 48
                width: parent.width - 2
                height: 150
                fillMode: Image.Stretch
                path: "tolva/zone/assets/speakingTestBackground.svg"
            }
            Passage {
                y: picture.y + picture.height + Theme.largeGap
                height: reminders.y - y - Theme.smallGap
                name: "speakingTestInstructionRichEditableText"
                text: card.screen.copy(name)
            }
            Row {
                id: reminders

                x: Theme.pageMargin
                y: startGroup.y - height - Theme.largeGap
                spacing: Theme.padding

                Reminder {
                    objectName: "speakingTestSpeakerLabel"
                    picture: "assets/speakingTestSpeaker.svg"
                    text: card.screen.copy(objectName)
                }
                Reminder {
                    objectName: "speakingTestPhoneLabel"
                    picture: "assets/speakingTestPhone.svg"
                    text: card.screen.copy(objectName)
                }
            }
            Item {
                id: startGroup

                objectName: "speakingStartGroup"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - Theme.largeGap
                width: startButton.width
                height: startButton.height

                SpeakingStartButtonSkin {
                    id: startButton

                    enabled: card.modelData.enabled
                    text: card.screen.copy(objectName)
                    onClicked: card.screen.start(card.index)
                }
                HoverTip {
                    text: card.modelData.enabled ? "" : card.screen.copy("notCurAvailable")
                }
            }
        }

        Item {
            objectName: "taskGroup"
            anchors.fill: parent
            visible: card.face === "task"

            Heading {
                objectName: "taskHeaderLabel"
                text: card.screen.copy(objectName)
            }
            Passage {
                y: 64
                height: parent.height - y - Theme.gap
                name: "taskRequirementEditableText"
                text: card.screen.copy(name + (card.index + 1))
            }
        }

        Item {
            objectName: "reflectionGroup"
            anchors.fill: parent
            visible: card.face === "reflection"

            Heading {
                objectName: "reflectionHeaderLabel"
                text: card.screen.copy(objectName)
            }
            Passage {
                y: 64
                height: backButton.y - y - Theme.smallGap
                name: "reflectionEditableText"
                text: card.screen.copy(name)
            }
            SpeakingBackButtonSkin {
                id: backButton

                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - Theme.largeGap
                text: card.screen.copy(objectName)
                onClicked: card.screen.back()
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.App
import Bandwise.Skins

// The closing text beside the team, the sources of the course and our declaration.
Item {
    id: skin

    required property CreditsView host

    Card {
        id: story

        x: Theme.pageMargin
        y: Theme.gap
        width: Math.round((skin.width - 2 * Theme.pageMargin - Theme.gap) * 0.55)
        height: skin.height - y - Theme.pageMargin

        Scroller {
            id: storyScroller

            anchors.fill: parent
            anchors.margins: Theme.padding
            anchors.rightMargin: Theme.padding - barSpace
            contentHeight: storyColumn.height

            Column {
                id: storyColumn

                width: storyScroller.width - storyScroller.barSpace
                spacing: Theme.largeGap

                Picture {
                    width: parent.width
                    height: 120
                    path: "assets/sunrise.svg"
                }
                InformationText {
                    objectName: "creditsRichText"
                    width: parent.width
                    text: skin.host.copy("creditsRichText")
                }
            }
        }
    }

    Card {
        id: people

        x: story.x + story.width + Theme.gap
        y: story.y
        width: skin.width - x - Theme.pageMargin
        height: story.height

        Scroller {
            id: peopleScroller

            anchors.fill: parent
            anchors.margins: Theme.padding
            anchors.rightMargin: Theme.padding - barSpace
            contentHeight: peopleColumn.height

            Column {
                id: peopleColumn

                width: peopleScroller.width - peopleScroller.barSpace
                spacing: Theme.smallGap

                TextLabel {
                    objectName: "teamLabel"
                    text: skin.host.copy("creditsTeamLabel")
                    font: Theme.subheading
                }
                Column {
                    objectName: "teamList"
                    width: parent.width

                    Repeater {
                        model: skin.host.teamRows

                        Item {
                            required property var modelData

                            width: peopleColumn.width
                            height: 44

                            TextLabel {
                                objectName: "memberName"
                                y: 4
                                width: parent.width
                                text: parent.modelData.name
                                font: Theme.button
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                            }
                            TextLabel {
                                y: 24
                                width: parent.width
                                text: parent.modelData.role
                                font: Theme.note
                                color: Theme.muted
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.hairline
                }
                TextLabel {
                    objectName: "authenticityLabel"
                    topPadding: Theme.smallGap
                    width: parent.width
                    text: skin.host.copy("authenticityLabel")
                    font: Theme.subheading
                }
                Column {
                    objectName: "authenticityList"
                    width: parent.width
                    spacing: 4

                    Repeater {
                        model: skin.host.authenticityRows

                        Row {
                            required property string modelData

                            spacing: Theme.smallGap

                            Icon {
                                name: "check_circle"
                                size: 20
                                color: Theme.correct
                            }
                            TextLabel {
                                objectName: "authenticityRow"
                                width: peopleColumn.width - 28
                                text: parent.modelData
                                font: Theme.note
                            }
                        }
                    }
                }
                TextLabel {
                    objectName: "creditsDeclarationLabel"
                    topPadding: Theme.smallGap
                    width: parent.width
                    text: skin.host.copy("creditsDeclarationLabel")
                    font: Theme.note
                    color: Theme.muted
                }
            }
        }
    }
}

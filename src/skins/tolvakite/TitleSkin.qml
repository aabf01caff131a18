pragma ComponentBehavior: Bound

import QtQuick
import Bandwise.Platform
import Bandwise.App
import Bandwise.Skins

Rectangle {
    id: skin

    required property TitleView host

    // The paper lies under every screen, and under every slide between two; a screen that brings its own
    // ground for the whole window covers it.
    Ground.hides: true
    Ground.opaque: true
    color: Ground.covered ? "transparent" : Theme.paper

    // The tabs share one header, which moves to the action bar of the selected one.
    readonly property Item header: TitleHeader {
        moduleName: skin.host.productVersionText
        visible: skin.host.currentState !== "exercise"
        decorated: skin.host.currentState !== "account"
    }

    TabbedViewNavigator {
        id: sections
        objectName: "sectionNavigator"
        anchors.fill: parent

        ViewNavigator {
            id: home

            readonly property Item backButton: SecondaryButton {
                objectName: "homeViewNavigatorButton1"
                text: skin.host.copy("Back")
                iconName: "arrow_back"
                onClicked: home.popView()
            }

            objectName: "homeViewNavigator"
            label: skin.host.copy("Home")
            iconGraphic: HomeIcon {}
            navigationContent: length > 1 && skin.host.currentState !== "exercise" ? backButton : null
            titleContent: sections.selectedNavigator === home ? skin.header : null
            actionContent: LogoutButtonSkin {
                objectName: "homeViewNavigatorButton2"
                text: skin.host.copy("LogOut")
                onClicked: skin.host.logout()
            }
        }

        Section { objectName: "myProgressViewNavigator"; label: skin.host.copy("myProgress"); iconGraphic: MyProgressIcon {} }
        Section { objectName: "myProfileViewNavigator"; label: skin.host.copy("myProfile"); iconGraphic: MyProfileIcon {} }
        Section { objectName: "helpViewNavigator"; label: skin.host.copy("Help"); iconGraphic: HelpIcon {} }
        Section { objectName: "creditsViewNavigator"; label: skin.host.copy("credits"); iconGraphic: CreditsIcon {} }
        Section { objectName: "moreViewNavigator"; label: skin.host.copy("more"); iconGraphic: MoreIcon {} }
        Section { objectName: "candidatesViewNavigator"; label: skin.host.copy("Candidates"); iconGraphic: CandidatesIcon {} }
    }

    ZoneLayout {
        id: zone
        y: Theme.barHeight
        width: skin.width
        height: skin.height - 2 * Theme.barHeight

        PracticeZonePopoutView {
            objectName: "practiceZonePopoutView"
            x: zone.wheelArea.x
            y: zone.wheelArea.y
            width: zone.wheelArea.width
            height: zone.wheelArea.height
        }
    }

    component Section: ViewNavigator {
        id: section

        titleContent: sections.selectedNavigator === section ? skin.header : null
        actionContent: SecondaryButton {
            objectName: section.objectName + "Button1"
            text: skin.host.copy("Home")
            iconName: "home"
            onClicked: sections.selectedIndex = 0
        }
    }
}

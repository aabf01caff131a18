/*
 * Drives the help, more, credits and support screens of the running app and checks which page,
 * text or web address each one shows. The tests share a fixture that swipes the page scroller and
 * reads the selected dot, so a page turn is confirmed by a different part of the screen than the
 * one dragged. Each test signs in before it opens a tab, and settles after a move before it reads
 * the result.
 */
#include "app/tolva/view/help/HelpMediator.h"
#include "app/tolva/view/support/SupportView.h"
#include "platform/ui/ViewNavigator.h"
#include "tests/journeys/zones/ZonesTest.h"

namespace tolva {
namespace {

class HelpPages : public ZonesTest {
protected:
    int shownPage() const { return item("pageNumberDisplay").property("selectedIndex").toInt(); }

    // Swipes by 60% of the scroller's width, against the direction: 1 drags to the left and brings
    // the next page, -1 goes back. On a scroller 1000 wide the pointer travels 600, from the
    // middle to 100 beyond the left edge. Without the settle the dots could be read while the page
    // still moves.
    void turnPage(int direction)
    {
        const QQuickItem& pages = item("scroller");
        const QPointF centre = centreOf(pages);
        drag(centre, centre - QPointF(direction * pages.width() * 0.6, 0));
        settle();
    }
};

TEST_F(HelpPages, TheDotsFollowThePagesOnEveryVisit)
{
    signIn();
    tapAndSettle("helpViewNavigatorTab");
    EXPECT_EQ(shownPage(), 0);
    EXPECT_EQ(findAll("dot").size(), 3);
    // Kept as the yardstick for the other pages, so the test holds whatever the wording is.
    const QString caption = textOf("supportCaptionSpan1");

    turnPage(1);
    EXPECT_EQ(shownPage(), 1);
    EXPECT_EQ(textOf("supportCaptionSpan2"), caption);
    screenshot("help-second-page-en");

    // Leaves while the second page is showing, so that the 0 after coming back proves a fresh
    // start and not a remembered page.
    tapAndSettle("helpViewNavigatorButton1");
    tapAndSettle("helpViewNavigatorTab");
    EXPECT_EQ(shownPage(), 0);
    turnPage(1);
    turnPage(1);
    EXPECT_EQ(shownPage(), 2);
    EXPECT_EQ(textOf("supportCaptionSpan3"), caption);
    turnPage(-1);
    EXPECT_EQ(shownPage(), 1);
}

TEST_F(HelpPages, TheManualIsTheConfiguredOneElseTheNetworkGuide)
{
    signIn();
    tapAndSettle("helpViewNavigatorTab");
    // With no manualURL in the config the network guide stands in, and the recorded list also
    // fixes the order of the two openings.
    view<HelpView>()->openManual();
    view<HelpView>()->openRegistration();
    EXPECT_EQ(device.browser.opened,
              QStringList({HelpMediator::NETWORK_GUIDE_URL, "https://tolva.example.org/register"}));

    signOut();
    // The element goes in just before the closing tag, and the launch that follows lets the app
    // read the changed config.
    editConfig("</config>", "<manualURL>https://manual.example.org/bandwise.pdf</manualURL></config>");
    launch();
    signIn();
    tapAndSettle("helpViewNavigatorTab");
    view<HelpView>()->openManual();
    EXPECT_EQ(device.browser.opened.last(), "https://manual.example.org/bandwise.pdf");
}

TEST_F(HelpPages, TheMorePageShowsAboutUsFirstAndThenHowToReachUs)
{
    signIn();
    tapAndSettle("moreViewNavigatorTab");
    EXPECT_TRUE(item("aboutButton").property("selected").toBool());
    EXPECT_EQ(item("aboutUsRichText").property("columnCount"), 2);
    EXPECT_FALSE(sees("contactUsRichText1"));
    screenshot("more-about-en");

    // The second tap lands on a button that is already selected and must not unselect it.
    tap("contactButton");
    tap("contactButton");
    EXPECT_TRUE(item("contactButton").property("selected").toBool());
    EXPECT_THAT(item("contactUsRichText1").property("plainText").toString().toStdString(),
                testing::HasSubstr("write to help@bandwise.example.com."));
    EXPECT_TRUE(sees("contactUsRichText2"));
    EXPECT_FALSE(sees("aboutUsRichText"));
    screenshot("more-contact-en");

    tap("aboutButton");
    EXPECT_TRUE(sees("aboutUsRichText"));
}

TEST_F(HelpPages, TheCreditsListTheTeamAndTheSourcesAlsoUnderTheSupportPage)
{
    signIn();
    tapAndSettle("creditsViewNavigatorTab");
    EXPECT_EQ(findAll("teamList/memberName").size(), 6);
    EXPECT_EQ(textOf("teamList/memberName"), "Liu Yang");
    EXPECT_EQ(findAll("authenticityList/authenticityRow").size(), 3);
    screenshot("credits-en");

    // The support page has no tab of its own; a tab can open it.
    tapAndSettle("moreViewNavigatorTab");
    qobject_cast<ui::ViewNavigator*>(&item("moreViewNavigator"))->pushView(ui::ViewClass::of<SupportView>());
    settle();
    EXPECT_EQ(titleState(), "support");
    // The supportNavigator prefix keeps the search inside the pushed page, since the help and
    // credits screens have parts of the same names.
    EXPECT_EQ(findAll("supportNavigator/dot").size(), 3);
    tapAndSettle("supportNavigator/creditsViewNavigatorTab");
    EXPECT_EQ(item("supportNavigator/creditsViewNavigatorTab/labelDisplay")
                  .property("font")
                  .value<QFont>()
                  .weight(),
              QFont::Bold);
    EXPECT_EQ(findAll("supportNavigator/teamList/memberName").size(), 6);
    screenshot("support-credits-en");
}

} // namespace
} // namespace tolva

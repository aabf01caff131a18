/*
 * Walks through the profile, help, credits, more and support pages once for each language, takes a
 * screenshot of each and has its texts checked against the window's bounds. The profile is visited
 * by a learner with data and by a newcomer, each at two window sizes. Sizes are set back to 1024
 * by 768 after each detour, because the later steps carry on in the same window.
 */
#include "app/tolva/view/account/AccountView.h"
#include "app/tolva/view/support/SupportView.h"
#include "platform/ui/ViewNavigator.h"
#include "tests/journeys/zones/ZonesTest.h"

namespace tolva {
namespace {

class AccountLook : public ZonesTest, public testing::WithParamInterface<const char*> {
protected:
    // An empty `within` checks the whole title view, otherwise only the named item. The language
    // in the screenshot's name keeps the two runs from overwriting each other's pictures.
    void check(const QString& name, const QString& within = {})
    {
        advance(1s);
        screenshot(name + "-" + GetParam());
        SCOPED_TRACE(name.toStdString());
        expectReadableTexts(within.isEmpty() ? static_cast<QQuickItem&>(*view<TitleView>()) : item(within),
                            stage().root().boundingRect());
    }
};

TEST_P(AccountLook, EveryPageShowsItsTextsWholeFullAndEmpty)
{
    device.runtime.language = GetParam();
    launch();
    for (const char* learner : {MEI, NEWCOMER}) {
        signIn(learner);
        tapAndSettle("myProfileViewNavigatorTab");
        check(QString("profile-") + (learner == MEI ? "full" : "empty"));
        resize(1280, 800);
        check(QString("profile-") + (learner == MEI ? "full" : "empty") + "-1280");
        if (learner == MEI) {
            // The guides spread up to the planner, with no hole between them.
            const QRectF lastGuide = item("studyGuide6").mapRectToScene(item("studyGuide6").boundingRect());
            const QQuickItem& planner = item("studyPlannerDownloadButton");
            EXPECT_LT(planner.mapToScene({0, 0}).x() - lastGuide.right(), 48);
            // The cards fill the page, with a gap above and below as beside them.
            const QQuickItem& page = *view<AccountView>();
            const QQuickItem& guides = item("studyGuideGroup");
            EXPECT_NEAR(page.height() - guides.mapToItem(&page, {0, guides.height()}).y(), 12, 1)
                << "a hole under the cards";
            EXPECT_EQ(item("detailsGroup").height(), item("calculatorGroup").height());
        }
        resize(1024, 768);
        signOut();
    }
    signIn(MEI);
    tapAndSettle("helpViewNavigatorTab");
    check("help", "supportTextFlow1");
    for (const QSize size : {QSize(1024, 768), QSize(1280, 800)}) {
        resize(size.width(), size.height());
        const QRectF card = item("helpCard").mapRectToScene(item("helpCard").boundingRect());
        const QQuickItem& text = item("paragraphContentSpan1");
        const QQuickItem& picture = item("pictureLoader1");
        // The lower end of the text or the picture, whichever reaches further down. In a card 400
        // high, less than 100 may stay blank beneath it.
        const qreal filled =
            std::max(text.mapToScene({0, text.height()}).y(), picture.mapToScene({0, picture.height()}).y());
        EXPECT_LT(card.bottom() - filled, card.height() / 4) << "a card left half empty";
    }
    resize(1024, 768);
    tapAndSettle("creditsViewNavigatorTab");
    check("credits");
    tapAndSettle("moreViewNavigatorTab");
    check("more-about");
    tapAndSettle("contactButton");
    check("more-contact");
    // The view is pushed straight onto the navigator, so no button leading to it is tested here.
    // The cast must succeed, as its result is used unchecked.
    qobject_cast<ui::ViewNavigator*>(&item("moreViewNavigator"))->pushView(ui::ViewClass::of<SupportView>());
    settle();
    check("support-help", "supportNavigator/tabBar");
}

// Test names may not contain a hyphen, so "zh-CN" is cut to "zh".
INSTANTIATE_TEST_SUITE_P(Languages, AccountLook, testing::Values("en", "zh-CN"),
                         [](const auto& info) { return std::string(info.param, 2); });

} // namespace
} // namespace tolva

#include "app/tolva/view/progress/ProgressView.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/view/progress/components/ProgressCoverageView.h"
#include "platform/ui/Slot.h"
#include "tests/journeys/progress/ProgressTest.h"

namespace lumio {
namespace {

using testing::ElementsAre;

using ProgressTabs = ProgressTest;

TEST_F(ProgressTabs, EachTabIsAStateAndALearnerWhoIsNotSignedInIsTold)
{
    for (const bool anonymous : {false, true}) {
        if (anonymous) {
            // A title that blocks signing in is used without an account.
            server.backend().title("52").setAttribute("loginModifier", "1");
            editConfig("52,53", "52");
            launch();
        } else {
            signIn();
        }
        openProgress();
        const QString suffix = anonymous ? "_anonymous" : "";
        EXPECT_EQ(progressState(), "coverage" + suffix);
        EXPECT_EQ(sees("progressAnonymousLabel"), anonymous);
        for (const char* tab : {"compare", "analysis", "score", "coverage"}) {
            openTab(tab);
            EXPECT_EQ(progressState(), tab + suffix);
        }
        if (anonymous) {
            // The exam's own copy of the screen is served alike.
            auto* own = new tolva::ProgressView;
            own->setParentItem(&stage().root());
            flush();
            EXPECT_EQ(own->currentState(), "coverage_anonymous");
            ui::dispose(own);
        }
        signOut();
    }
}

TEST_F(ProgressTabs, ATabShownAgainIsTheSameViewServedByANewMediator)
{
    signIn(MEI);
    openProgress();
    ProgressCoverageView* coverage = view<ProgressCoverageView>();
    openTab("score");
    EXPECT_EQ(view<ProgressCoverageView>(), nullptr);

    // Only a mediator made for the new showing hears of this.
    proxy<DataProxy>().set(DataProxy::CURRENT_COURSE_CLASS, "speaking");
    openTab("coverage");
    EXPECT_EQ(view<ProgressCoverageView>(), coverage);
    EXPECT_TRUE(textOf("progressBar/commentLabel").startsWith("Speaking: you have done"));
    EXPECT_THAT(visibleTexts("progressCoverageDateGroup").mid(0, 1), ElementsAre("Question zone"));

    // A screen made anew opens on coverage.
    openTab("analysis");
    tap("homeViewNavigatorTab");
    openProgress();
    EXPECT_EQ(progressState(), "coverage");
}

} // namespace
} // namespace lumio

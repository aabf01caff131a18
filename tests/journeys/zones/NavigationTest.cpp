/*
 * Checks where next, previous, restart and the ways back lead from an exercise, using a small
 * served menu. Steps are sent as notifications and settled before the selected id, the title state
 * or the application state is read. Where a run ends depends on how it began: from the zone, from
 * the shortcut, from start parameters or from a stored direct start.
 */
#include "tests/journeys/zones/ZonesTest.h"

namespace tolva {
namespace {

using namespace lumio::LXNotifications;

class Navigation : public ZonesTest {
protected:
    /// Group 7 holds two pages with a page of group 8 between them.
    void SetUp() override
    {
        serveMenu(R"(<course id="1" class="reading">
            <groups><group id="7" caption="Pages"/><group id="8" caption="Other"/></groups>
            <unit id="20" class="practice-zone">
              <exercise id="21" group="7" caption="First" href="reading/academic-ebook.xml"/>
              <exercise id="22" group="8" href="writing/academic-ebook.xml"/>
              <exercise id="23" group="7" href="speaking/ebook.xml"/>
            </unit>
            <unit id="30" class="exam-practice"><exercise id="31" href="listening/ebook.xml"/></unit>
          </course>)");
    }

    void openFirstPage()
    {
        tap("unitList/text=Pages");
        tapAndSettle("exerciseList/text=First");
    }

    void sendAndSettle(const mvc::Notification& note)
    {
        send(note);
        settle();
    }
};

TEST_F(Navigation, NextPreviousAndRestartStayInTheGroupAndItsEndLeadsBackToTheZone)
{
    signIn();
    openPracticeZone();
    // With no exercise open, next and restart have nothing to act on and must leave course 1
    // selected.
    for (const auto step : {EXERCISE_SHOW_NEXT, EXERCISE_RESTART})
        sendAndSettle(step);
    EXPECT_EQ(selectedId(), "1");

    openFirstPage();
    EXPECT_EQ(titleState(), "exercise");
    EXPECT_FALSE(sees("tabBar") || sees("TOLVALogo") || sees("homeViewNavigatorButton1"));

    // Starting from 21, next skips 22, which is in the other group, and reaches 23. Restart stays
    // there, previous returns to 21, and previous from the group's first page leaves for the unit,
    // 20.
    const std::pair<mvc::Name<>, const char*> steps[] = {{EXERCISE_SHOW_NEXT, "23"},
                                                         {EXERCISE_RESTART, "23"},
                                                         {EXERCISE_SHOW_PREVIOUS, "21"},
                                                         {EXERCISE_SHOW_PREVIOUS, "20"}};
    for (const auto& [step, id] : steps) {
        sendAndSettle(step);
        EXPECT_EQ(selectedId(), id);
    }
    // Opening 21, moving to 23, restarting it and returning to 21 make four starts; the step out
    // to the zone adds none.
    EXPECT_EQ(sent(EXERCISE_STARTED).size(), 4);
    EXPECT_EQ(titleState(), "zone");
    EXPECT_TRUE(sees("unitList") && sees("courseSelector"));

    openFirstPage();
    view<TitleView>()->goBackToMenu();
    settle();
    EXPECT_EQ(titleState(), "zone");
    // Logout is held back just after the return and comes back within a second.
    EXPECT_FALSE(view<TitleView>()->property("logoutEnabled").toBool());
    advance(1s);
    EXPECT_TRUE(view<TitleView>()->property("logoutEnabled").toBool());
}

TEST_F(Navigation, GoingUpFromTheShortcutPutsTheZoneInTheExercisesPlace)
{
    signIn();
    tapAndSettle("practiceTestButton");
    EXPECT_EQ(selectedId(), "31");

    // The shortcut skipped the zone on its way in, so going up has to show it, and one more step
    // back must still reach home.
    tapAndSettle("backToMenuButton");
    EXPECT_EQ(textOf("courseLabel"), "Reading");
    tapAndSettle("homeViewNavigatorButton1");
    EXPECT_TRUE(sees("welcomeLabel"));
}

TEST_F(Navigation, ARunStartedForAGroupEndsWithItAndOneStartedForAUnitGoesOn)
{
    device.runtime.parameters.insert("startingPoint", "unit:20");
    signIn();
    openFirstPage();
    sendAndSettle(EXERCISE_SHOW_PREVIOUS);
    EXPECT_EQ(titleState(), "zone");

    // With the group named as well, the run opens at 21 and moves to 23; the next step passes the
    // group's end and ends the application's run instead of showing the zone.
    device.runtime.parameters.insert("startingPoint", "unit:20,group:7");
    launch();
    settle();
    EXPECT_EQ(selectedId(), "21");
    sendAndSettle(EXERCISE_SHOW_NEXT);
    sendAndSettle(EXERCISE_SHOW_NEXT);
    EXPECT_EQ(appState(), "ending");
}

TEST_F(Navigation, BackToMenuSignsOutOnlyTheLearnerWhoWasStartedIntoAnExercise)
{
    // Stored before sign-in, so that this learner lands straight in exercise 23. The other learner
    // below opens a page by hand, and the same call takes that one back to the zone.
    server.backend().database.setMemory(server.learner(MEI).id, "directStart", "52.1.20.23");
    signIn(MEI);
    settle();
    EXPECT_EQ(selectedId(), "23");
    view<TitleView>()->goBackToMenu();
    settle();
    EXPECT_EQ(appState(), "login");

    signIn();
    openPracticeZone();
    openFirstPage();
    view<TitleView>()->goBackToMenu();
    settle();
    EXPECT_TRUE(sees("unitList"));
}

} // namespace
} // namespace tolva

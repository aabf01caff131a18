/*
 * Launches the application from a learning system's page and checks both sides of the exchange:
 * the calls that reach the server, and the state, values, objectives and commits that the host
 * ends up with. A test prepares a host, may then poke values into it or make it refuse calls, and
 * launches; "lms.resume" followed by another launch plays the next attempt. The server and the
 * host keep their state between launches of one test, which is what the tests of resuming build
 * on. Every test runs for versions 1.2 and 2004.
 */
#include "framework/common/model/LoginProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/ExerciseMark.h"
#include "framework/textLayout/vo/XHTML.h"
#include "tests/framework/harrowby/LearningSystem.h"
#include "tests/support/AppTest.h"

#include <QJsonDocument>

namespace {

using lumio::LumioProxy;
using namespace lumio::LXNotifications;

class Launch : public support::AppTest, public testing::WithParamInterface<const char*> {
protected:
    // Creates no host, so that a test can also launch without one; the others call `prepareHost`
    // first.
    Launch()
    {
        // A page's config file remembers nobody, and its host's learners have no password.
        editConfig("<rememberLogin>true</rememberLogin>", "");
        server.backend().account.setAttribute("verified", "0");
        device.runtime.parameters = {{"scorm", "true"}, {"prefix", "SAMPLE"}, {"productCode", "52"}};
    }
    // Quits while `host` still exists, since members are destroyed right after this body.
    ~Launch() override { quit(); }

    // May be called again within a test: the running application quits before `emplace` destroys
    // the host it was using, and the device then gets the new host's page. The learner is a name
    // and an id, or is left out for the host's default.
    template <class... Arguments>
    void prepareHost(const QString& launchData, Arguments... learner)
    {
        quit();
        host.emplace(GetParam(), launchData, learner...);
        device.hostPage = host->page();
    }

    QString selected() const { return proxy<LumioProxy>().selectedNode().attribute("id"); }
    // Text that is not a JSON object gives an empty object, so a comparison fails without a crash.
    QJsonObject suspendData()
    {
        return QJsonDocument::fromJson(host->value("suspendData").toUtf8()).object();
    }

    /// Reports an activity that has no questions, as a video does.
    void watch(const QString& uid)
    {
        send({SCORE_WRITE, std::make_shared<lumio::ExerciseMark>(lumio::ExerciseMark{.UID = uid})});
    }

    void tapAndWait(const QString& path)
    {
        tap(path);
        // Forward and Back stay off for an exercise's first second.
        advance(2s);
    }

    void answer(const QString& gap, const QString& text)
    {
        fill(gap, text);
        key(Qt::Key_Return);
    }

    std::optional<support::LearningSystem> host;
};

TEST_P(Launch, RegistersAnUnknownLearnerOnceAndLetsGoOfTheHostAtTheEnd)
{
    prepareHost("course=2000");
    launch();
    ASSERT_EQ(appState(), "title");
    EXPECT_EQ(selected(), "2000");
    EXPECT_EQ(server.learner("ZoONeilDay@scorm.1001").studentID, "s-77");

    signOut();
    EXPECT_EQ(appState(), "ending");
    EXPECT_EQ(host->call("lms.state"), "ended");

    host->call("lms.resume");
    launch();
    EXPECT_EQ(appState(), "title");
    // The second launch finds the account that the first one registered, so the count stays at
    // one.
    EXPECT_EQ(server.calls("addUser").size(), 1u);
    EXPECT_EQ(host->errors(), QStringList());
}

TEST_P(Launch, LearnersWhoseNamesHaveNoLatinLettersGetAnAccountEach)
{
    // The two ids differ only in the hyphen. Were it dropped from the account's name, both
    // learners would share one account.
    for (const auto& [name, id] : {std::pair("王芳", "s-1"), {"李伟", "s1"}}) {
        prepareHost("", name, id);
        launch();
        EXPECT_EQ(appState(), "title");
        EXPECT_EQ(server.learner(QString(id) + "@scorm.1001").name, name);
    }
}

// The login is refused, the learner is registered, and the second login is refused as well. There
// it must stop, which makes one registration and two logins, and not go round again.
TEST_P(Launch, ALearnerWhoStaysUnknownIsNotRegisteredForEver)
{
    server.fail("login", {"103", "No such learner"});
    prepareHost("");
    launch();
    EXPECT_EQ(server.calls("addUser").size(), 1u);
    EXPECT_EQ(server.calls("login").size(), 2u);
    EXPECT_EQ(textOf("errorMessage"), "No such learner");
    EXPECT_EQ(appState(), "ending");
}

TEST_P(Launch, WithoutAHostOrWithARefusedStartTheRunCannotGoOn)
{
    // The round without a host has to come first, because `prepareHost` leaves one behind for the
    // rest of the test.
    for (const bool hasHost : {false, true}) {
        if (hasHost) {
            prepareHost("");
            host->refuse("init");
        }
        launch();
        EXPECT_TRUE(textOf("errorMessage").contains("learning system (SCORMError 100)"));
        tap("errorView/closeButton");
        // Sets the count back to zero as it reads it, so that the second round counts its own exit
        // only.
        EXPECT_EQ(std::exchange(device.system.exits, 0), 1);
    }
    EXPECT_TRUE(server.calls("login").empty());
}

TEST_P(Launch, ANetworkLostBeforeTheStartLeavesTheHostAlone)
{
    prepareHost("");
    server.stop();
    launch();
    // Still "new": the attempt is not begun at the host while the server cannot be reached.
    EXPECT_EQ(host->call("lms.state"), "new");

    server.start();
    advance(5s);
    EXPECT_EQ(appState(), "title");
    EXPECT_EQ(host->errors(), QStringList());
}

TEST_P(Launch, RefusedReadsAndWritesAreOnlyLogged)
{
    prepareHost("");
    launch();
    // Refused only after the launch, so that the start succeeds and just the reads and writes of a
    // report fail. The score is still announced as written, once.
    host->refuse("get");
    host->refuse("set");
    watch("52.1000.1100.1102");

    EXPECT_TRUE(support::wasLogged("harrowby.SCORM.get(cmi.objectives._count) failed."));
    EXPECT_TRUE(support::wasLogged("harrowby.SCORM.set(cmi.suspend_data) failed."));
    EXPECT_FALSE(sees("errorView"));
    EXPECT_EQ(sent(SCORE_WRITTEN).size(), 1);
}

TEST_P(Launch, OnlyReadableSuspendDataOfAResumedAttemptIsCarriedOn)
{
    const QString earlier = R"({"noQuestionExercises":"a","teacher":"Lee"})";
    const QString fresh = R"({"noQuestionExercises":"b","percentComplete":null})";
    // Compared as text: Qt writes the keys of an object in alphabetical order, which puts
    // "teacher" last. A resumed "a" becomes "a,b" and the unknown key is kept, while a new
    // attempt, broken JSON and an array all count as nothing held.
    for (const auto& [entry, held, expected] :
         {std::tuple("resume", earlier,
                     QString(R"({"noQuestionExercises":"a,b","percentComplete":null,"teacher":"Lee"})")),
          {"ab-initio", earlier, fresh},
          {"resume", "{not JSON", fresh},
          {"resume", "[1]", fresh}}) {
        prepareHost("");
        // Poked before the launch, because what an earlier attempt left has to be there when the
        // application starts.
        host->call("lms.poke", {"entry", entry});
        host->call("lms.poke", {"suspendData", held});
        launch();
        watch("b");
        // Watched twice on purpose: the list of exercises without questions takes "b" once, while
        // the host gets an objective for each report.
        watch("b");
        EXPECT_EQ(host->value("suspendData"), expected);
        EXPECT_EQ(host->objectives(), QStringList({"b completed 0", "b completed 0"}));
    }
}

TEST_P(Launch, AGroupIsCompletedOverTwoAttempts)
{
    prepareHost("unit=1300,group=101");
    launch();
    ASSERT_EQ(selected(), "1301");
    answer("q4", "weight");
    tapAndWait("markingButton");
    EXPECT_EQ(host->value("location"), "ex=52.1000.1300.1301");
    // One of the group's two exercises is done, hence 50 per cent.
    EXPECT_EQ(suspendData(),
              QJsonObject({{"scoreSoFar", "ex:52.1000.1300.1301|14"}, {"percentComplete", 50}}));
    EXPECT_NE(host->value("status"), "completed");
    signOut();
    // Left before its end, the attempt is committed with its time, to be resumed.
    EXPECT_EQ(host->call("lms.state"), "ended");
    // Asking for index 0 with `value` gives an empty map when nothing was committed, so the checks
    // below fail without a crash.
    const QVariantMap left = host->call("lms.commits").toList().value(0).toMap();
    EXPECT_EQ(left["exit"].toString(), "suspend");
    EXPECT_EQ(left["location"].toString(), "ex=52.1000.1300.1301");
    EXPECT_NE(left["time"].toString(), "");

    host->call("lms.resume");
    launch();
    ASSERT_EQ(selected(), "1302");
    screenshot("lms-resumed");
    // 3 * 3600 + 5 * 60 + 9 = 11109 seconds, and the second advanced before the tap makes 11110,
    // written as 3 hours, 5 minutes and 10 seconds.
    device.time.setNow(device.time.now().addSecs(3 * 3600 + 5 * 60 + 9));
    advance(1s);
    tapAndWait("forwardButton");

    EXPECT_EQ(appState(), "ending");
    EXPECT_EQ(host->objectives(),
              QStringList({"52.1000.1300.1301 completed 14", "52.1000.1300.1302 completed 0"}));
    EXPECT_EQ(suspendData()["noQuestionExercises"], "52.1000.1300.1302");
    EXPECT_EQ(host->value("status"), "completed");
    // The objective of 1302 stands at 0, yet the score is 14 and not 7, as an exercise listed
    // without questions does not count towards the mean.
    EXPECT_EQ(host->value("score"), "14");
    EXPECT_EQ(host->value("time"), host->call("lms.version") == "2004" ? "PT3H5M10S" : "03:05:10");
    EXPECT_EQ(host->call("lms.state"), "ended") << "the completing attempt is left open";
    const QVariantList commits = host->call("lms.commits").toList();
    ASSERT_EQ(commits.size(), 2);
    EXPECT_EQ(commits[1].toMap()["status"].toString(), "completed");
    EXPECT_EQ(commits[1].toMap()["exit"].toString(), "") << "a completed attempt is not resumed";
    EXPECT_EQ(host->errors(), QStringList());
}

TEST_P(Launch, ClosingTheWindowEndsTheAttemptAsASignOutDoes)
{
    prepareHost("unit=1300,group=101");
    launch();
    ASSERT_EQ(selected(), "1301");
    answer("q4", "weight");
    tapAndWait("markingButton");
    device.time.setNow(device.time.now().addSecs(40 * 60));
    stage().close();

    EXPECT_EQ(host->call("lms.state"), "ended");
    const QVariantList commits = host->call("lms.commits").toList();
    ASSERT_EQ(commits.size(), 1);
    EXPECT_EQ(commits[0].toMap()["exit"].toString(), "suspend");
    EXPECT_EQ(commits[0].toMap()["location"].toString(), "ex=52.1000.1300.1301");
    // Looks for the minutes alone, which fits the notation of both versions and leaves the odd
    // seconds open.
    EXPECT_TRUE(commits[0].toMap()["time"].toString().contains("40")) << "the attempt's time is counted";

    host->call("lms.resume");
    launch();
    EXPECT_EQ(selected(), "1302");
    signOut();
    // The sign-out has already ended this attempt. Closing the window afterwards must add no third
    // commit to the one from the first close and the one from the sign-out.
    stage().close();
    EXPECT_EQ(host->call("lms.commits").toList().size(), 2) << "an attempt already left is not ended twice";
    EXPECT_EQ(host->errors(), QStringList());
}

TEST_P(Launch, ANegativeCountFromTheHostOrAClockSetBackWritesNothingBelowZero)
{
    prepareHost("unit=1300,group=101");
    // Poked before the launch, so that the application meets the bad count from its start.
    host->call("lms.poke", {"count", "-1"});
    launch();
    ASSERT_EQ(selected(), "1301");
    device.time.setNow(device.time.now().addSecs(-90));
    watch("52.1000.1300.1301");
    watch("52.1000.1300.1302");

    // The host takes only its own next index, so it refuses each objective, but at the first index.
    const QStringList refused = host->errors();
    // All six refusals name index 0, which shows that the count of -1 was not used as an index.
    EXPECT_EQ(refused.size(), 6);
    for (const QString& error : refused)
        EXPECT_TRUE(error.contains(" cmi.objectives.0.")) << qPrintable(error);
    EXPECT_EQ(host->value("status"), "completed");
    // The clock stands 90 seconds before the start, and the time is written as zero and not as a
    // negative one.
    EXPECT_EQ(host->value("time"), host->call("lms.version") == "2004" ? "PT0H0M0S" : "00:00:00");
}

TEST_P(Launch, TheLessonsScoreIsTheMeanOfFirstScoresAndThenStands)
{
    // Serves 1302 with a single gap, so that it has a score of its own to enter the mean.
    server.serve("reading/three-ways-to-read.xml", R"(<html><head><script id="model" type="application/xml">
        <questions><GapFillQuestion source="gap"><answer value="yes" correct="true"/></GapFillQuestion></questions>
        </script></head><body><section id="body"><p>Say <input id="gap"/></p></section></body></html>)");
    prepareHost("unit=1300,group=101");
    launch();
    answer("q4", "weight");
    answer("q5", "winds");
    tapAndWait("markingButton");

    host->call("lms.resume");
    // With its place cleared, the resumed attempt starts at 1301 again. Marking it there with
    // nothing filled in must leave the first score of 29 as it is.
    host->call("lms.poke", {"location", ""});
    launch();
    tapAndWait("markingButton");
    EXPECT_EQ(suspendData()["scoreSoFar"], "ex:52.1000.1300.1301|29");

    host->call("lms.resume");
    launch();
    answer("gap", "yes");
    tapAndWait("markingButton");
    // The mean of 29 for 1301 and 100 for the one gap of 1302 is 64.5, rounded to 65.
    EXPECT_EQ(host->value("score"), "65");
    // Two objectives for 1301, which was marked twice, and one for 1302.
    EXPECT_EQ(host->objectives().size(), 3);

    watch("52.1000.1100.1102");
    // After completion a report no longer reaches the host, though the server still gets it: three
    // markings and this one make four calls.
    EXPECT_EQ(host->objectives().size(), 3);
    EXPECT_EQ(server.calls("writeScore").size(), 4u);
}

TEST_P(Launch, ThePageCanAskWhetherLeavingWouldLoseWork)
{
    prepareHost("course=1000");
    launch();
    EXPECT_EQ(host->askApplication("isDirty"), false);
    // The page receives a JavaScript null, not an empty text, when nothing would be lost.
    EXPECT_EQ(host->askApplication("getDirtyMessage"), QVariant::fromValue(nullptr));
    send({ITEM_DIRTY, "notes"});
    EXPECT_EQ(host->askApplication("isDirty"), true);
    EXPECT_EQ(host->askApplication("getDirtyMessage"), "notesDirty");

    EXPECT_EQ(host->askApplication("isExerciseDirty"), false);
    send({SELECTED_NODE_CHANGE, proxy<LumioProxy>().menuXHTML()->getElementById("1301")});
    settle();
    // Opening an exercise is not enough to make it dirty; it takes an answer.
    EXPECT_EQ(host->askApplication("isExerciseDirty"), false);
    answer("q4", "weight");
    EXPECT_EQ(host->askApplication("isExerciseDirty"), true);
    flush();
    // The page has asked about the exercise three times by now, yet a single call updates the
    // session.
    EXPECT_EQ(server.calls("updateSession").size(), 1u);
}

TEST_P(Launch, ThePageAskingBeforeTheSignInTouchesNoSession)
{
    prepareHost("course=1000");
    // Keeps the login unanswered, so the launch comes back with nobody signed in and the page can
    // ask at that moment.
    server.hold("login");
    launch();
    ASSERT_FALSE(proxy<common::LoginProxy>().isSignedIn());
    EXPECT_EQ(host->askApplication("isExerciseDirty"), false);
    flush();

    server.restore("login");
    settle();
    EXPECT_EQ(appState(), "title");
    // Checked after the sign-in has gone through as well, so a call that was merely put off would
    // show up here.
    EXPECT_TRUE(server.calls("updateSession").empty());
    EXPECT_FALSE(sees("errorView"));
}

// Turns "1.2" into "1_2", as a test's name may not contain a dot.
INSTANTIATE_TEST_SUITE_P(Scorm, Launch, testing::Values("1.2", "2004"), [](const auto& test) {
    return QString(test.param).replace('.', '_').toStdString();
});

} // namespace

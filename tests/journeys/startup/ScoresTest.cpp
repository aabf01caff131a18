/*
 * Runs the application against a test server and a simulated device to check what becomes of a
 * finished exercise's score. A test starts signed in, sends a score notification or works through
 * a page, then compares the calls the server recorded with the learner's menu in LumioProxy and,
 * in some tests, with the server's database. Replies can be held, failed, dropped or replaced, so
 * the order of the setup lines decides what a request meets. Scores that could not be sent are
 * counted through ProgressProxy, and later sign-ins show whether they go out again.
 */
#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/ProgressProxy.h"
#include "framework/common/vo/config/PerformanceLog.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/ExerciseMark.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Numbers.h"
#include "tests/support/AppTest.h"
#include "tests/support/Paths.h"

namespace {

using amf::Value;
using lumio::LumioProxy;
using namespace common::CommonNotifications;
using namespace lumio::LXNotifications;

class Scores : public support::AppTest {
protected:
    // The learner signed in here is the one the tests later call NEWCOMER, so scores written
    // without a further sign-in are looked up under that name.
    Scores() { signIn(); }

    // Sends the notification instead of calling the server directly, so the menu update, the score
    // call and the memory call all follow from the application's own handling. The uid runs from
    // the outside in: with 52.1000.1300.1301, 52 is the key for database lookups, 1000 and 1300
    // are menu nodes that carry totals, and 1301 is the exercise that gets the done mark.
    void writeScore(int correct, int incorrect, const QString& uid = "52.1000.1300.1301")
    {
        send({SCORE_WRITE,
              std::make_shared<lumio::ExerciseMark>(lumio::ExerciseMark{
                  .correctCount = correct, .incorrectCount = incorrect, .duration = 40, .UID = uid})});
    }

    // Fetches the proxy and its menu on each call, so the same id can be read again after a new
    // launch or sign-in.
    xml::Node node(const QString& id) const { return proxy<LumioProxy>().menuXHTML()->getElementById(id); }
};

TEST_F(Scores, EnterTheMenuAtOnceAndComeBackTheSameAfterARestart)
{
    // The marks give 75% and 50%, whose mean of 62.5 shows as 62. Pooling the answers would give 4
    // of 6, or 66, so the average is taken over scores. The third mark, with its all-zero uid,
    // changes neither the count of 2 nor the average.
    writeScore(3, 1);
    writeScore(1, 1);
    writeScore(0, 0, "0.0.0.0");
    EXPECT_EQ(node("1301").attribute("done"), "2");
    EXPECT_EQ(node("1301").elements("score").back().attribute("datetime"), "2025-03-03 10:00:01");
    EXPECT_EQ(node("1000").attribute("averageScore"), "62");
    EXPECT_EQ(node("1300").attribute("coverage"), "20");
    EXPECT_EQ(server.calls("writeMemory").front().argument(0),
              Value::object({{"lastExerciseCompleted", "52.1000.1300.1301"}}));

    // The clone leaves the children out, so only the node's own totals are compared. Being a
    // lambda, it reads the menu anew after launch() and does not reuse the earlier text.
    const auto counters = [this] { return node("1000").shallowClone().toXmlString(); };
    const QString before = counters();
    launch();
    EXPECT_EQ(counters(), before);
}

TEST_F(Scores, CarryTheLocalTimeAndItsZone)
{
    // The zone is sent as minutes with the sign turned round: 19800 seconds ahead of UTC becomes
    // 330 with negative true, and 10800 behind becomes 180 with negative false. Zero counts as not
    // negative. The time string stays the local clock reading in all three cases.
    for (const auto& [offset, minutes, negative] :
         {std::tuple(19800, 330, true), {-10800, 180, false}, {0, 0, false}}) {
        device.time.setNow(QDateTime({2027, 1, 2}, {21, 5, 9}, Qt::OffsetFromUTC, offset));
        writeScore(1, 0);
        const devserver::Call call = server.calls("writeScore").back();
        EXPECT_EQ(call.argument(2), Value("2027-01-02 21:05:09"));
        EXPECT_EQ(call.argument(4), Value::object({{"minutes", minutes}, {"negative", negative}}));
    }
}

TEST_F(Scores, FollowTheSessionThatTheServerNames)
{
    // A bare true names neither a session nor an exercise, so this first score leaves no done
    // mark.
    server.answer("writeScore", true);
    writeScore(1, 0);
    // The exerciseID has quotes and brackets around a real id. It has to be compared as one plain
    // value; if it were pasted into a query, exercise 1301 could match and be marked done.
    server.answer("writeScore",
                  Value::object({{"sessionID", "77"}, {"exerciseID", "x'], exercise[id='1301"}}));
    writeScore(1, 0);
    EXPECT_FALSE(node("1301").hasAttribute("done"));

    send(SESSION_STOP);
    EXPECT_EQ(server.calls("stopSession").back().argument(0), Value("77"));
}

TEST_F(Scores, ThatCannotBeWrittenAreFatalAndNotRetried)
{
    // Clearing the record makes the final count cover this one score, so a second attempt would
    // show up as 2. Exchanging the exit counter for 0 lets the next case expect exactly 1 again.
    const auto expectFatal = [this](const QString& message) {
        server.clearRecord();
        writeScore(1, 0);
        EXPECT_TRUE(textOf("errorMessage").startsWith(message)) << qPrintable(textOf("errorMessage"));
        tap("errorView/closeButton");
        EXPECT_EQ(std::exchange(device.system.exits, 0), 1);
        EXPECT_EQ(server.calls("writeScore").size(), 1u);
    };
    server.answer("writeScore", nullptr);
    expectFatal("Your work could not be saved");
    // The authentication code selects the application's own wording, whereas the memory failure
    // further down shows the server's text as it came.
    server.fail("writeScore", {"AMFPHP_AUTHENTICATE_ERROR", "Who are you?"});
    expectFatal("You have been signed out");
    server.restore("writeScore");
    // Here the score itself is accepted and only the memory call after it fails, which ends the
    // run just the same.
    server.fail("writeMemory", {"7", "The memory is full"});
    expectFatal("The memory is full");
}

TEST_F(Scores, OfTheRunningActivityReachTheServerBeforeTheLogout)
{
    const auto eBook =
        proxy<LumioProxy>().createRelativeHref(lumio::Href::EXERCISE, node("1101").attribute("href"));
    send({XHTML_LOAD, eBook});
    // The exercise is taken from the loaded notification, so the one started is the very object
    // the application parsed.
    send({EXERCISE_START,
          std::dynamic_pointer_cast<lumio::Exercise>(sent(XHTML_LOADED).last().body(XHTML_LOADED).xhtml)});
    advance(12s);

    // Both calls must be held before signing out. Letting them go one at a time shows that the
    // logout waits for the memory call too, not just for the score.
    server.hold("writeScore");
    server.hold("writeMemory");
    signOut();
    server.restore("writeScore");
    flush();
    EXPECT_TRUE(server.calls("logout").empty());
    server.restore("writeMemory");
    settle();

    EXPECT_EQ(appState(), "login");
    EXPECT_FALSE(server.calls("logout").at(0).argument(0).isNull());
    const auto scores = server.backend().database.scores(server.learner(NEWCOMER).id, "52");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores.front().exerciseID, "1101");
    // The 12 seconds are those advanced between the start of the exercise and signing out.
    EXPECT_EQ(scores.front().duration, 12);
}

TEST_F(Scores, ThatAreAnsweredLateTouchNeitherTheNextLearnersMenuNorTheirSession)
{
    server.hold("writeScore");
    writeScore(1, 0);
    // Losing and regaining the network takes the first learner out while their score is still
    // unanswered, and leaves room for MEI to sign in.
    send(NETWORK_UNAVAILABLE);
    send(NETWORK_AVAILABLE);
    signIn(MEI);
    // Both snapshots are taken before the held answer is let go, so any trace of it in the new
    // learner's state would make the later comparisons differ.
    const QString menu = proxy<LumioProxy>().menu().toXmlString();
    const QString session = proxy<common::ConfigProxy>().getConfig().sessionID;

    server.restore("writeScore");
    settle();
    EXPECT_EQ(appState(), "title");
    EXPECT_EQ(proxy<LumioProxy>().menu().toXmlString(), menu);
    EXPECT_EQ(proxy<common::ConfigProxy>().getConfig().sessionID, session);
    EXPECT_TRUE(server.calls("logout").empty());

    // A score that could not be saved is still worth saying, whoever is there now.
    server.fail("writeScore", {"7", "The score was lost"});
    server.hold("writeScore");
    writeScore(1, 0);
    send(NETWORK_UNAVAILABLE);
    send(NETWORK_AVAILABLE);
    signIn(NEWCOMER);
    // Lets the held call go while the arranged failure stays in place; restore() would end that
    // failure as well, as the test of fatal errors relies on.
    server.releaseOne("writeScore");
    flush();
    EXPECT_EQ(textOf("errorMessage"), "The score was lost");
}

TEST_F(Scores, ThatNeverReachedTheServerWaitForTheirLearnerAndThenGoFirst)
{
    const auto scoresOf = [this](const QString& learner) {
        return server.backend().database.scores(server.learner(learner).id, "52");
    };
    // MEI may already have scores in the database, so the check compares with this count and not
    // with zero.
    const auto meisScores = scoresOf(MEI).size();
    server.stop();
    // Noted before the clock moves on, because the resent score must carry this time and not that
    // of the later sign-in.
    const QString finishedAt = device.time.now().toString("yyyy-MM-dd HH:mm:ss");
    writeScore(3, 1);
    settle();
    EXPECT_EQ(appState(), "nonetwork");
    EXPECT_FALSE(sees("errorView"));
    EXPECT_EQ(proxy<common::ProgressProxy>().keptCount(), 1);
    screenshot("scores-kept-while-offline");

    server.start();
    // Gives the application time to notice that the server is back; without it the sign-in would
    // start from the offline page.
    advance(5s);
    signIn(MEI);
    EXPECT_EQ(scoresOf(MEI).size(), meisScores) << "another learner's session got the score";
    signOut();

    server.clearRecord();
    signIn(NEWCOMER);
    QStringList operations;
    for (const devserver::Call& call : server.calls())
        operations.append(call.operation);
    const qsizetype started = operations.indexOf("startSession");
    // indexOf gives -1 when nothing is found, and mid() would then quietly read from the start of
    // the list.
    ASSERT_GE(started, 0);
    // The kept score goes out after the memory is read and before anything else, under the new
    // session's id but with its old finishing time.
    EXPECT_EQ(operations.mid(started + 1, 3), QStringList({"getMemory", "writeScore", "writeMemory"}));
    const auto written = server.calls("writeScore");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].argument(1), Value(proxy<common::ConfigProxy>().getConfig().sessionID));
    EXPECT_EQ(written[0].argument(2), Value(finishedAt)) << "the time at which it was finished";
    ASSERT_EQ(scoresOf(NEWCOMER).size(), 1u);
    EXPECT_EQ(scoresOf(NEWCOMER).front().exerciseID, "1301");
    EXPECT_EQ(server.calls("writeMemory").at(0).argument(0),
              Value::object({{"lastExerciseCompleted", "52.1000.1300.1301"}}));
    EXPECT_EQ(proxy<common::ProgressProxy>().keptCount(), 0);
    EXPECT_EQ(node("1301").attribute("done"), "1");

    // A connection that closes may have carried the score whole, so that one is not sent again.
    server.drop("writeScore");
    writeScore(1, 0);
    EXPECT_EQ(textOf("errorMessage"),
              "Bandwise got no proper answer from its server. Please check your connection and try again.");
    screenshot("scores-connection-closed");
    EXPECT_EQ(proxy<common::ProgressProxy>().keptCount(), 0);
    // One call is the resent score and the other the dropped one, so a retry would make it 3.
    EXPECT_EQ(server.calls("writeScore").size(), 2u);
    EXPECT_EQ(scoresOf(NEWCOMER).size(), 2u) << "the score that the server stored before it failed, once";
}

TEST_F(Scores, ThatAreResentAtTheNextSignInShowOnHomeAndProgressAtOnce)
{
    // The learner waits on home the first time and on their progress the second, while the score is resent.
    for (const auto& [uid, waitOnProgress] :
         {std::pair("52.1000.1300.1301", false), {"52.1000.1300.1302", true}}) {
        server.stop();
        writeScore(3, 1, uid);
        settle();
        ASSERT_EQ(proxy<common::ProgressProxy>().keptCount(), 1);
        server.start();
        advance(5s);

        // Holding the resend keeps the kept score out of the menu during sign-in, so the coverage
        // read next is the value before it counts.
        server.hold("writeScore");
        signIn(NEWCOMER);
        const QString before = node("1000").attribute("coverage");
        if (waitOnProgress) {
            tap("myProgressViewNavigatorTab");
            settle();
        }
        server.restore("writeScore");
        settle();
        ASSERT_EQ(proxy<common::ProgressProxy>().keptCount(), 0);
        const QString coverage = node("1000").attribute("coverage");
        ASSERT_GT(base::toInt(coverage), base::toInt(before));
        if (waitOnProgress) {
            EXPECT_EQ(textOf("progressBar/commentLabel"), "Reading: you have done " + coverage + "%");
            screenshot("scores-resent-progress");
            tap("homeViewNavigatorTab");
            settle();
        } else {
            screenshot("scores-resent-home");
        }
        EXPECT_EQ(textOf("readingCoverageBar/commentLabel"), "Reading overall coverage " + coverage + "%");
    }
}

TEST_F(Scores, OfThePageLeftAreWrittenBeforeAFatalErrorOfTheNextEndsTheRun)
{
    QFile withoutQuestions(support::sourcePath("sample/content/tolva/reading/three-ways-to-read.xml"));
    ASSERT_TRUE(withoutQuestions.open(QIODevice::ReadOnly));
    server.serve("reading/gardens-in-the-sky.xml", withoutQuestions.readAll());
    // The unclosed markup makes the page that the forward button leads to fail to load, which is
    // the fatal error wanted here.
    server.serve("reading/three-ways-to-read.xml", "<html><body><p>Never closed");
    openItem("reading/gardens-in-the-sky.xml");
    advance(2s);
    tap("forwardButton");
    settle();
    ASSERT_TRUE(sees("errorView"));
    ASSERT_EQ(server.calls("writeScore").size(), 1u) << "the score went with the run";
    // The uid shows that the score belongs to the page left, not to the one that failed.
    EXPECT_EQ(server.calls("writeScore").front().argument(3)["UID"], Value("52.1000.1300.1301"));

    tap("errorView/closeButton");
    EXPECT_EQ(device.system.exits, 1);
    flush();
    // Counted again after the exit, since closing the dialog must not write the score a second
    // time.
    EXPECT_EQ(server.calls("writeScore").size(), 1u);
}

TEST_F(Scores, APerformanceLogSendsItsDurationOrElseItsStart)
{
    // With both times set the duration is sent, 1250 - 1000 = 250, and the task is percent-encoded
    // so that its ampersand does not split the form body.
    send({PERFORMANCE_LOG, {.task = "load & show", .startTime = 1000, .endTime = 1250, .IP = "192.0.2.1"}});
    // Without times the device clock in milliseconds goes out as the start, and the unset IP is
    // left out altogether.
    send({PERFORMANCE_LOG, {.task = common::PerformanceLog::APP_LOADED}});

    const auto requests = server.requests("/Software/Common/lib/php/writeLog.php");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body,
              "method=V4K_performance_log&timeTaken=250&task=load%20%26%20show&IP=192.0.2.1");
    EXPECT_EQ(requests[1].body, "method=V4K_performance_log&startTime=" +
                                    QByteArray::number(device.time.now().toMSecsSinceEpoch()) +
                                    "&task=app_loaded");
}

} // namespace

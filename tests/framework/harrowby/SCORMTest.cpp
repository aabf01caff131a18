/*
 * Checks a SCORM connection and the reporter above it against a scripted host page. A test builds
 * the system, takes a page from it and gives that page to the connection, then compares what the
 * connection returns with the errors and traces the host has noted. The host is itself checked
 * against a table of error codes for both standards. The reporter tests cover its state before the
 * start and the parsing of stored positions, and need no host.
 */
#include "framework/harrowby/SCORM.h"

#include "framework/lumio/model/SCORMProxy.h"
#include "tests/framework/harrowby/LearningSystem.h"
#include "tests/support/Testing.h"

namespace {

using common::DirectStart;
using lumio::SCORMProxy;
using support::wasLogged;

TEST(SCORM, TalksToTheHostOnlyWhileConnected)
{
    support::LearningSystem system("2004", "");
    const auto page = system.page();
    // The connection gets a bare pointer. Declared in this order, it is destroyed before the page,
    // and the page before the system it refers to.
    harrowby::SCORM scorm(page.get());

    EXPECT_EQ(scorm.getParameter("studentID"), "");
    EXPECT_FALSE(scorm.setParameter("bookmark", "early"));
    EXPECT_FALSE(scorm.save());
    EXPECT_FALSE(scorm.disconnect());

    EXPECT_TRUE(scorm.connect());
    EXPECT_FALSE(scorm.connect());
    EXPECT_EQ(scorm.getParameter("studentID"), "s-77");
    EXPECT_TRUE(scorm.save());
    EXPECT_TRUE(scorm.disconnect());
    EXPECT_FALSE(scorm.disconnect());

    // The host notes a refusal for a call outside a session, 122 for a 2004 get before init. An
    // empty list therefore shows that the calls before connecting and after disconnecting did not
    // reach it.
    EXPECT_EQ(system.errors(), QStringList());
    EXPECT_THAT(system.call("lms.traces").toStringList(),
                testing::Contains("harrowby.SCORM.init aborted: connection already active."));
}

TEST(SCORM, ValuesReachTheHostAsTheyAreAndRefusalsAreLogged)
{
    support::LearningSystem system("1.2", "");
    const auto page = system.page();
    harrowby::SCORM scorm(page.get());
    scorm.connect();

    // Pasted into script source, this text would end a quoted string and call lms.finish. It has
    // to arrive as a plain value and come back character for character.
    const QString script = "\"); lms.finish(); (\"\\";
    EXPECT_TRUE(scorm.setParameter("bookmark", script));
    EXPECT_EQ(scorm.getParameter("bookmark"), script);

    EXPECT_FALSE(scorm.setParameter("rawScore", "101"));
    EXPECT_FALSE(scorm.setParameter("objective.score", "50", 3));
    EXPECT_EQ(scorm.getParameter("shoeSize"), "");
    // A score of 101 is out of range and gives 405. Objective 3 does not exist yet, which gives
    // 201. The unknown name "shoeSize" is logged, yet still passed to the host as it stands.
    EXPECT_EQ(system.errors(),
              QStringList({"405 cmi.core.score.raw", "201 cmi.objectives.3.score.raw", "201 shoeSize"}));
    EXPECT_TRUE(wasLogged(
        "harrowby.SCORM.set(cmi.core.score.raw) failed. \nError code: 405\nError info: Refused with 405"));
    EXPECT_TRUE(wasLogged("badly called getCMIName with shoeSize"));

    system.refuse("quit");
    EXPECT_FALSE(scorm.disconnect());
    // A disconnect that the host refuses leaves the connection active, so values can still be
    // read.
    EXPECT_EQ(scorm.getParameter("studentID"), "s-77");
}

/// The page that the other tests lean on must be as strict as each standard, or they would prove little.
TEST(SCORM, TheTestPageRefusesWhatEachStandardRefusesWithItsCode)
{
    struct Step {
        const char* function;
        QStringList in12;
        QStringList in2004;
        int code12;
        int code2004;
    };
    // The steps run in this order within one attempt, and many codes depend on it: the first two
    // come before init, the last two after finish. The score of objective 0 is refused until its
    // id has been set. For a get outside a session 1.2 answers 301 both times, while 2004 tells
    // before (122) from after (123).
    const Step steps[] = {
        {"get", {"cmi.core.student_id"}, {"cmi.learner_id"}, 301, 122},
        {"set", {"cmi.core.lesson_location", "early"}, {"cmi.location", "early"}, 301, 132},
        {"init", {}, {}, 0, 0},
        {"init", {}, {}, 101, 103},
        {"get", {"cmi.core.shoe_size"}, {"cmi.shoe_size"}, 201, 401},
        {"set", {"cmi.core.student_name", "Lee"}, {"cmi.learner_name", "Lee"}, 403, 404},
        {"get", {"cmi.core.session_time"}, {"cmi.session_time"}, 404, 405},
        {"set", {"cmi.core.session_time", "1:2:3"}, {"cmi.session_time", "01:02:03"}, 405, 406},
        {"set", {"cmi.core.score.raw", "high"}, {"cmi.score.raw", "high"}, 405, 406},
        {"set", {"cmi.objectives.0.score.raw", "5"}, {"cmi.objectives.0.score.raw", "5"}, 201, 408},
        {"set", {"cmi.objectives.0.id", "52.1.2.3"}, {"cmi.objectives.0.id", "52.1.2.3"}, 0, 0},
        {"set", {"cmi.objectives.1.id", "52.1.2.3"}, {"cmi.objectives.1.id", "52.1.2.3"}, 0, 0},
        {"get", {"cmi.objectives._count"}, {"cmi.objectives._count"}, 0, 0},
        {"finish", {}, {}, 0, 0},
        {"get", {"cmi.core.student_id"}, {"cmi.learner_id"}, 301, 123},
        {"finish", {}, {}, 301, 113},
    };
    for (const bool is2004 : {false, true}) {
        support::LearningSystem system(is2004 ? "2004" : "1.2", "");
        for (const Step& step : steps) {
            const QStringList arguments = is2004 ? step.in2004 : step.in12;
            system.call(QString("lms.") + step.function, {arguments.begin(), arguments.end()});
            EXPECT_EQ(system.call("lms.lastError").toInt(), is2004 ? step.code2004 : step.code12)
                << step.function << ' ' << qPrintable(arguments.join(' '))
                << (is2004 ? " in 2004" : " in 1.2");
        }
        // The count is read by lms.peek, which still answers after finish, when an ordinary get is
        // refused.
        EXPECT_EQ(system.value("count"), "2") << "a repeated objective id is taken";
    }
}

TEST(SCORM, BeforeItsStartTheReporterReadsNothingAndWritesNothing)
{
    SCORMProxy reporter;
    ASSERT_EQ(reporter.scorm(), nullptr);
    EXPECT_EQ(reporter.getBookmark(), DirectStart());
    EXPECT_FALSE(reporter.isScormCompleted());
    // Writing without a connection must do nothing, and in particular must not create one.
    reporter.writeScore("52.1000.1300.1301", 14);
    EXPECT_EQ(reporter.scorm(), nullptr);
}

TEST(SCORM, PositionsAreReadWithEitherSeparator)
{
    // Empty text gives no position at all, which differs from a position whose fields are empty.
    EXPECT_EQ(SCORMProxy::parseSCORMdata(""), std::nullopt);
    EXPECT_EQ(SCORMProxy::parseSCORMdata("course=12,ex=345"),
              DirectStart({.courseID = "12", .exerciseID = "345"}));
    // The later unit replaces the earlier one, and of "unit=7=8" only the 7 is used. The unknown
    // key "next" and the bare "ex" are passed over.
    EXPECT_EQ(SCORMProxy::parseSCORMdata("unit=1,next=9,unit=7=8,group=2,ex"),
              DirectStart({.unitID = "7", .groupID = "2"}));
    // The second argument parts a key from its value; the pairs themselves are still parted by
    // commas. The longer keys "exercise" and "courseID" fill the same fields as "ex" and "course".
    EXPECT_EQ(SCORMProxy::parseSCORMdata("exercise:345,courseID:1", ":"),
              DirectStart({.courseID = "1", .exerciseID = "345"}));
}

} // namespace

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

    const QString script = "\"); lms.finish(); (\"\\";
    EXPECT_TRUE(scorm.setParameter("bookmark", script));
    EXPECT_EQ(scorm.getParameter("bookmark"), script);

    EXPECT_FALSE(scorm.setParameter("rawScore", "101"));
    EXPECT_FALSE(scorm.setParameter("objective.score", "50", 3));
    EXPECT_EQ(scorm.getParameter("shoeSize"), "");
    EXPECT_EQ(system.errors(),
              QStringList({"405 cmi.core.score.raw", "201 cmi.objectives.3.score.raw", "201 shoeSize"}));
    EXPECT_TRUE(wasLogged(
        "harrowby.SCORM.set(cmi.core.score.raw) failed. \nError code: 405\nError info: Refused with 405"));
    EXPECT_TRUE(wasLogged("badly called getCMIName with shoeSize"));

    system.refuse("quit");
    EXPECT_FALSE(scorm.disconnect());
    EXPECT_EQ(scorm.getParameter("studentID"), "s-77");
}

TEST(SCORM, PositionsAreReadWithEitherSeparator)
{
    EXPECT_EQ(SCORMProxy::parseSCORMdata(""), std::nullopt);
    EXPECT_EQ(SCORMProxy::parseSCORMdata("course=12,ex=345"),
              DirectStart({.courseID = "12", .exerciseID = "345"}));
    EXPECT_EQ(SCORMProxy::parseSCORMdata("unit=1,next=9,unit=7=8,group=2,ex"),
              DirectStart({.unitID = "7", .groupID = "2"}));
    EXPECT_EQ(SCORMProxy::parseSCORMdata("exercise:345,courseID:1", ":"),
              DirectStart({.courseID = "1", .exerciseID = "345"}));
}

} // namespace

#include "framework/common/CommonNotifications.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/ExerciseMark.h"
#include "tests/framework/harrowby/LearningSystem.h"
#include "tests/support/AppTest.h"

#include <QJsonDocument>

namespace {

using lumio::LumioProxy;
using namespace lumio::LXNotifications;

class Launch : public support::AppTest, public testing::WithParamInterface<const char*> {
protected:
    Launch()
    {
        // A page's config file remembers nobody, and its host's learners have no password.
        editConfig("<rememberLogin>true</rememberLogin>", "");
        server.backend().account.setAttribute("verified", "0");
        device.runtime.parameters = {{"scorm", "true"}, {"prefix", "SAMPLE"}, {"productCode", "52"}};
    }
    ~Launch() override { quit(); }

    template <class... Arguments>
    void prepareHost(const QString& launchData, Arguments... learner)
    {
        quit();
        host.emplace(GetParam(), launchData, learner...);
        device.hostPage = host->page();
    }

    QString selected() const { return proxy<LumioProxy>().selectedNode().attribute("id"); }
    QJsonObject suspendData()
    {
        return QJsonDocument::fromJson(host->value("suspendData").toUtf8()).object();
    }

    /// Reports an activity that has no questions, as a video does.
    void watch(const QString& uid)
    {
        send({SCORE_WRITE, std::make_shared<lumio::ExerciseMark>(lumio::ExerciseMark{.UID = uid})});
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
    EXPECT_EQ(server.calls("addUser").size(), 1u);
    EXPECT_EQ(host->errors(), QStringList());
}

TEST_P(Launch, LearnersWhoseNamesHaveNoLatinLettersGetAnAccountEach)
{
    for (const auto& [name, id] : {std::pair("王芳", "s-1"), {"李伟", "s1"}}) {
        prepareHost("", name, id);
        launch();
        EXPECT_EQ(appState(), "title");
        EXPECT_EQ(server.learner(QString(id) + "@scorm.1001").name, name);
    }
}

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
    for (const bool hasHost : {false, true}) {
        if (hasHost) {
            prepareHost("");
            host->refuse("init");
        }
        launch();
        EXPECT_TRUE(textOf("errorMessage").contains("learning system (SCORMError 100)"));
        tap("errorView/closeButton");
        EXPECT_EQ(std::exchange(device.system.exits, 0), 1);
    }
    EXPECT_TRUE(server.calls("login").empty());
}

TEST_P(Launch, ANetworkLostBeforeTheStartLeavesTheHostAlone)
{
    prepareHost("");
    server.stop();
    launch();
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
    for (const auto& [entry, held, expected] :
         {std::tuple("resume", earlier,
                     QString(R"({"noQuestionExercises":"a,b","percentComplete":null,"teacher":"Lee"})")),
          {"ab-initio", earlier, fresh},
          {"resume", "{not JSON", fresh},
          {"resume", "[1]", fresh}}) {
        prepareHost("");
        host->call("lms.poke", {"entry", entry});
        host->call("lms.poke", {"suspendData", held});
        launch();
        watch("b");
        watch("b");
        EXPECT_EQ(host->value("suspendData"), expected);
        EXPECT_EQ(host->objectives(), QStringList({"b completed 0", "b completed 0"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Scorm, Launch, testing::Values("1.2", "2004"), [](const auto& test) {
    return QString(test.param).replace('.', '_').toStdString();
});

} // namespace

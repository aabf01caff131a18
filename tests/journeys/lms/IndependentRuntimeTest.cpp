/*
 * Plays one group of exercises over two attempts against the learning system's independent
 * runtime, once for version 1.2 and once for 2004. The fixture builds the host and hands its page
 * to the device before the test launches the application. The test then reads back what the host
 * recorded, its commits, objectives and errors, rather than what the application believes it sent.
 */
#include "framework/lumio/model/LumioProxy.h"
#include "tests/framework/harrowby/LearningSystem.h"
#include "tests/support/AppTest.h"

#include <QRegularExpression>

namespace {

using support::LearningSystem;

/// The bridge against a runtime that we did not write, for each version of the standard.
class IndependentRuntime : public support::AppTest, public testing::WithParamInterface<const char*> {
protected:
    IndependentRuntime()
    {
        editConfig("<rememberLogin>true</rememberLogin>", "");
        server.backend().account.setAttribute("verified", "0");
        device.runtime.parameters = {{"scorm", "true"}, {"prefix", "SAMPLE"}, {"productCode", "52"}};
        host.emplace(GetParam(), "unit=1300,group=101", "Zoë O'Neil-Day", "s-77",
                     LearningSystem::Runtime::Independent);
        device.hostPage = host->page();
    }
    // The host is a member and is destroyed once this body ends, so the application has to quit
    // while the host still exists.
    ~IndependentRuntime() override { quit(); }

    QString selected() const { return proxy<lumio::LumioProxy>().selectedNode().attribute("id"); }
    // With no commit the index is -1, for which `value` gives an empty map, so a comparison fails
    // instead of reading outside the list.
    QVariantMap lastCommit() { return host->call("lms.commits").toList().value(-1 + commits()).toMap(); }
    int commits() { return host->call("lms.commits").toList().size(); }

    /// A runtime of 2004 answers 403 for an element that has not been given a value; nothing else is refused.
    void expectEveryCallAccepted()
    {
        const QRegularExpression unset("^403 GetValue cmi\\.");
        for (const QString& error : host->errors()) {
            EXPECT_TRUE(host->call("lms.version") == "2004" && unset.match(error).hasMatch())
                << qPrintable(error);
        }
    }

    std::optional<LearningSystem> host;
};

TEST_P(IndependentRuntime, AcceptsEveryCallOfAGroupCompletedOverTwoAttempts)
{
    launch();
    ASSERT_EQ(appState(), "title");
    ASSERT_EQ(selected(), "1301");
    fill("q4", "weight");
    key(Qt::Key_Return);
    tap("markingButton");
    advance(2s);
    signOut();

    EXPECT_EQ(host->call("lms.state"), "ended");
    ASSERT_EQ(commits(), 1);
    EXPECT_EQ(lastCommit()["exit"].toString(), "suspend");
    EXPECT_EQ(lastCommit()["location"].toString(), "ex=52.1000.1300.1301");
    EXPECT_NE(lastCommit()["time"].toString(), "");
    expectEveryCallAccepted();

    // Opens the next attempt at the same host, which kept the location of the first one. The
    // launch therefore goes on at 1302.
    host->call("lms.resume");
    launch();
    ASSERT_EQ(selected(), "1302");
    // 40 * 60 + 30 = 2430 seconds, and the two seconds advanced before the tap make 2432, which is
    // the 40 minutes and 32 seconds expected below.
    device.time.setNow(device.time.now().addSecs(40 * 60 + 30));
    advance(2s);
    tap("forwardButton");
    advance(2s);

    EXPECT_EQ(appState(), "ending");
    EXPECT_EQ(host->call("lms.state"), "ended") << "the completing attempt is left open";
    ASSERT_EQ(commits(), 2);
    EXPECT_EQ(lastCommit()["status"].toString(), "completed");
    // Exercise 1302 is passed without a mark and does not pull the mean down: the score stays 14
    // and does not become 7.
    EXPECT_EQ(lastCommit()["score"].toString(), "14");
    EXPECT_EQ(lastCommit()["exit"].toString(), "");
    EXPECT_EQ(lastCommit()["time"].toString(),
              host->call("lms.version") == "2004" ? "PT0H40M32S" : "00:40:32");
    EXPECT_EQ(host->objectives(),
              QStringList({"52.1000.1300.1301 completed 14", "52.1000.1300.1302 completed 0"}));
    expectEveryCallAccepted();
}

// A test's name may not contain a dot, so "1.2" becomes "1_2".
INSTANTIATE_TEST_SUITE_P(Scorm, IndependentRuntime, testing::Values("1.2", "2004"), [](const auto& test) {
    return QString(test.param).replace('.', '_').toStdString();
});

} // namespace

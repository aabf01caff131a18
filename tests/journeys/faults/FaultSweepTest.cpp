#include "framework/common/model/LoginProxy.h"
#include "framework/common/view/error/ErrorView.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/ExerciseMark.h"
#include "platform/amf/Envelope.h"
#include "tests/support/AppTest.h"

namespace {

/// A fault of the server, a reply that makes no sense, a connection that drops before the server has the
/// request (so that it is never made) or after it has carried it out, and an answer that arrives after the
/// learner has gone.
enum class Failure { Fault, Garbage, Dropped, Lost, Late };

/// The sweep is cut into this many tests for each kind of failure, so that they can run side by side.
constexpr int SHARDS = 4;

/// Not a control: the learner watches the video that plays for a while.
constexpr char WATCHING[] = "(watching)";

/// One learner's journey, in which the request with a given number fails, and then the next learner's visit.
class FaultyJourney : public support::RunningApp {
public:
    FaultyJourney(Failure failure, int victim) : m_failure(failure)
    {
        device.network.intercept = [this, victim](const net::Request& request, auto pass, auto answer) {
            if (device.network.requests.size() == victim)
                spoil(request, pass, answer);
            else
                pass(answer);
        };
    }

    /// The operation or file that failed; empty when the journey has fewer requests.
    QString spoiled;

    void travel()
    {
        const auto meisScores = storedScores(MEI);
        launch();
        visit(NEWCOMER, {"readingCourseButton", "practiceZoneViewNavigatorTab", "text=Sentence completion",
                         "text=Gardens in the sky", "markingButton", "seeAnswersButton", "backToMenuButton",
                         "noButton", "adviceZoneViewNavigatorTab", "videoList/text=Make your hour count",
                         "webView", WATCHING, "practiceZoneViewNavigatorTab", "homeViewNavigatorButton1"});
        QStringList scored = storedScores(NEWCOMER);
        EXPECT_EQ(QSet(scored.begin(), scored.end()).size(), scored.size()) << "a score was written twice";
        if (spoiled.isEmpty()) {
            EXPECT_EQ(scored, QStringList({"1301", "1201"}));
        }
        // Only a server that refuses a score may lose it; a dropped connection keeps it until the next
        // sign-in.
        if (m_failure != Failure::Fault || spoiled != u"writeScore") {
            QStringList finished;
            for (const mvc::Notification& note : sent(lumio::LXNotifications::SCORE_WRITE))
                finished.append(note.body(lumio::LXNotifications::SCORE_WRITE)->UID.section('.', -1));
            std::ranges::sort(finished);
            std::ranges::sort(scored);
            EXPECT_EQ(scored, finished) << "every finished score is held exactly once";
        }

        if (appState() == u"title" && !hasExited())
            tapIfThere("homeViewNavigatorButton2");
        visit(MEI, {});
        if (m_lateAnswer) {
            std::exchange(m_lateAnswer, nullptr)();
            visit(MEI, {});
        }
        EXPECT_EQ(storedScores(MEI), meisScores) << "a score went to the wrong learner";
        expectAWayOn();
    }

private:
    int heldRequests() const override { return m_lateAnswer ? 1 : 0; }
    bool hasExited() const { return device.system.exits > 0; }

    void spoil(const net::Request& request, std::function<void(net::Http::Answer)> pass,
               net::Http::Answer answer)
    {
        const bool isCall = request.url.fileName() == u"gateway.php";
        spoiled = isCall ? amf::Envelope::decode(request.body).messages.at(0).target.section('.', -1)
                         : request.url.fileName();
        if (spoiled.contains("config"))
            support::allowWarning("xml.ParseError");
        const auto answerWith = [&](const net::Response& response) {
            QMetaObject::invokeMethod(
                qApp, [answer, response] { answer(response); }, Qt::QueuedConnection);
        };

        if (m_failure == Failure::Dropped) {
            answerWith({.error = "ConnectionRefusedError"});
        } else if (m_failure == Failure::Lost) {
            pass([answer](const net::Response&) { answer({.error = "RemoteHostClosedError"}); });
        } else if (m_failure == Failure::Garbage) {
            pass([answer](const net::Response&) { answer({.status = 200, .body = "<\xff\x03 garbage"}); });
        } else if (m_failure == Failure::Late) {
            pass([this, answer](const net::Response& response) { m_lateAnswer = [=] { answer(response); }; });
        } else if (isCall) {
            const auto fault = amf::Value::object({{"faultCode", "999"}, {"faultString", "Out of order"}});
            answerWith({.status = 200,
                        .body = amf::Envelope{.messages = {{"/1/onStatus", "null", fault}}}.encode()});
        } else {
            answerWith({.status = 500, .error = "HTTP status 500"});
        }
    }

    void tapIfThere(const QString& path)
    {
        if (!hasExited() && sees(path)) {
            tap(path);
            settle();
        }
    }

    /// Does what a patient learner does: reads each error, waits for the network and signs in again.
    void recover(const QString& learner)
    {
        static const QRegularExpression networkWords(R"(\b([A-Z][a-z]+)+Error\b)");
        settle();
        while (sees("errorView") && !hasExited()) {
            EXPECT_EQ(views<common::ErrorView>().size(), 1) << "one failure, one error dialog";
            EXPECT_NE(textOf("errorMessage"), "") << "an error dialog says nothing";
            EXPECT_FALSE(textOf("errorMessage").contains(networkWords)) << qPrintable(textOf("errorMessage"));
            tapIfThere("errorView/closeButton");
        }
        if (appState() == u"nonetwork") {
            advance(5s);
            settle();
            if (appState() == u"login" && !hasExited()) {
                submitSignIn(learner, PASSWORD);
                settle();
            }
        }
    }

    void visit(const QString& learner, const QStringList& taps)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            recover(learner);
            if (appState() == u"login" && !hasExited())
                submitSignIn(learner, PASSWORD);
        }
        for (const QString& path : taps) {
            if (path == WATCHING)
                advance(12s);
            else
                tapIfThere(path);
            recover(learner);
            expectOnlyStoredScoresShown();
        }
        expectOnlyStoredScoresShown();
    }

    QStringList storedScores(const QString& learner)
    {
        QStringList exercises;
        for (const auto& score : server.backend().database.scores(server.learner(learner).id, "52"))
            exercises.append(score.exerciseID);
        return exercises;
    }

    void expectOnlyStoredScoresShown()
    {
        if (appState() != u"title")
            return;
        const QStringList stored = storedScores(proxy<common::LoginProxy>().user()->email);
        for (const xml::Node& exercise : proxy<lumio::LumioProxy>().menu().descendants("exercise")) {
            const QString id = exercise.attribute("id");
            EXPECT_LE(std::ssize(exercise.elements("score")), stored.count(id))
                << "exercise " << id.toStdString();
        }
    }

    /// Without its config file or its copy texts the application has nothing to show, and waits.
    void expectAWayOn()
    {
        const bool mayWait =
            m_failure != Failure::Late && (spoiled == u"getCopy" || spoiled.contains("config"));
        const bool hasEnded = hasExited() || appState() == u"ending";
        if (hasEnded) {
            EXPECT_NE(m_failure, Failure::Late) << "a late answer ended the run";
        } else if (!mayWait) {
            EXPECT_EQ(appState(), "title");
        }
    }

    Failure m_failure;
    std::function<void()> m_lateAnswer;
};

using FaultSweep = testing::TestWithParam<std::tuple<Failure, int>>;

std::string nameOf(const testing::TestParamInfo<FaultSweep::ParamType>& info)
{
    const char* names[] = {"Fault", "Garbage", "Dropped", "Lost", "Late"};
    return names[static_cast<int>(std::get<0>(info.param))] + std::to_string(std::get<1>(info.param));
}

} // namespace

TEST_P(FaultSweep, EveryRequestOfTheMainJourneyMayFail)
{
    const auto [failure, shard] = GetParam();
    for (int victim = 1 + shard;; victim += SHARDS) {
        FaultyJourney journey(failure, victim);
        journey.travel();
        if (journey.spoiled.isEmpty())
            break;
        std::cout << "Request " << victim << " was " << journey.spoiled.toStdString() << std::endl;
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep,
                         testing::Combine(testing::Values(Failure::Fault, Failure::Garbage, Failure::Dropped,
                                                          Failure::Lost, Failure::Late),
                                          testing::Range(0, SHARDS)),
                         nameOf);

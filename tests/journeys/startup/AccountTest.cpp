/*
 * Runs the whole application against a test server to check how an account is read, signed in to,
 * updated and signed out of, and what a lost network or a refused answer does to the run. The
 * tests set up the server, the configuration or the device first and then launch, because much of
 * this is read at start-up. They judge the outcome by the application state, the notifications
 * sent, the calls that the server recorded and the secrets left in the keyring. Time passes
 * through advance(), so hours of waiting cost nothing.
 */
#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/Href.h"
#include "platform/amf/Envelope.h"
#include "tests/support/AppTest.h"

namespace {

using amf::Array;
using amf::Value;
using common::ConfigProxy;
using namespace common::CommonNotifications;
using namespace lumio::LXNotifications;

class Account : public support::AppTest {
protected:
    /// Closes the one error dialog, and gives its message after "fatal: " or "harmless: ".
    QString dismissError()
    {
        // The text is read before the tap, since the dialog is gone afterwards.
        const QString message = textOf("errorMessage");
        tap("errorView/closeButton");
        EXPECT_FALSE(sees("errorView"));
        // The exit count decides between the two words, and is set back to 0 so that a later
        // dialog in the same test is judged on its own.
        return (std::exchange(device.system.exits, 0) ? "fatal: " : "harmless: ") + message;
    }

    // Looks through the whole menu for the first node with this id. The id has to be in the menu,
    // as the search result is used directly.
    QString flagOf(const QString& id) const
    {
        const xml::NodeList nodes = proxy<lumio::LumioProxy>().menu().descendants();
        return std::ranges::find(nodes, id, [](const xml::Node& node) { return node.attribute("id"); })
            ->attribute("enabledFlag");
    }

    /// The network is checked every 5 s, and each check's answer comes when the connection gives it, which
    /// may be a step of the clock after the check went out: the first check after the server is back leads
    /// to the sign-in screen within one period and a little.
    void expectSignInOnceTheServerIsBack()
    {
        server.start();
        // 60 steps of 100 ms make 6 s: one period of 5 s and one second more. The loop stops as
        // soon as the sign-in screen is there.
        for (int step = 0; step < 60 && appState() != "login"; ++step)
            advance(100ms);
        EXPECT_EQ(appState(), "login");
    }
};

TEST_F(Account, TheStartUpAsksTheServerInOrderUnderOneWebSession)
{
    signIn();
    signOut();

    QStringList operations = server.operations();
    // Takes out one getMemory, whose place in the order is left open. A second one would stay in
    // the list and fail the comparison.
    operations.removeOne("getMemory");
    EXPECT_EQ(operations, QStringList({"getCopy", "getIPMatch", "login", "xhtmlLoad", "startSession",
                                       "logout", "getIPMatch"}));
    EXPECT_EQ(server.calls("getCopy").front().arguments, Value(Array{"EN", "52,53", 128, 2}));
    EXPECT_EQ(server.calls("getIPMatch").back().argument(0)["productCode"], Value("52,53"));
    EXPECT_EQ(server.calls("login").front().argument(3), Value(Array{1001}));
    EXPECT_TRUE(server.calls("startSession").front().argument(3).isNull());
    EXPECT_FALSE(server.calls("logout").front().argument(0).isNull());
    EXPECT_EQ(server.calls().front().webSession, server.calls().back().webSession);
}

TEST_F(Account, StartUpParametersSignInAndTheirPrefixOutlivesTheSignOut)
{
    // The session ID holds characters that have a meaning of their own in a URL. It has to reach
    // the server unchanged, as the check after the launch shows.
    device.runtime.parameters = {{"prefix", "SAMPLE"},
                                 {"productCode", "53"},
                                 {"email", MEI},
                                 {"password", PASSWORD},
                                 {"sessionID", "a&b=c#d"}};
    launch();
    EXPECT_EQ(appState(), "title");
    EXPECT_EQ(server.calls().front().webSession, "a&b=c#d");

    signOut();
    EXPECT_EQ(appState(), "login");
    const Value query = server.calls("getAccountSettings").back().argument(0);
    EXPECT_EQ(query["prefix"], Value("SAMPLE"));
    EXPECT_EQ(query["productCode"], Value("53"));
}

TEST_F(Account, AnAccountThatCannotBeReadEndsTheRun)
{
    // The code decides the outcome: 200 still leads to the login screen, while 100 shows the
    // server's text and ends the run.
    server.fail("getIPMatch", {"200", "No account at this address"});
    launch();
    EXPECT_EQ(appState(), "login") << "an unknown address is no error";

    server.fail("getIPMatch", {"100", "The database is away"});
    launch();
    EXPECT_EQ(appState(), "ending");
    EXPECT_EQ(dismissError(), "fatal: The database is away");

    // With a prefix the account is read through getAccountSettings, so the two bad answers below
    // are given there: an empty one, which gets a general message, and one with an error inside,
    // whose own context is shown.
    device.runtime.parameters = {{"prefix", "SAMPLE"}};
    const Value suspended =
        Value::object({{"error", Value::object({{"errorNumber", 201}, {"errorContext", "Suspended"}})}});
    for (const auto& [answer, message] :
         {std::pair(Value(), "fatal: Unable to read from database"), {suspended, "fatal: Suspended"}}) {
        server.answer("getAccountSettings", answer);
        launch();
        EXPECT_EQ(dismissError(), message);
    }
}

TEST_F(Account, ALoginResultThatIsNoSuccessIsNotTakenForOne)
{
    const Value good =
        Value::object({{"group", Value::object({{"manageables", Array{Value::object({{"id", 5}})}}})}});
    launch();
    // Four results, each wrong in its own way: an error beside good data, a group without its
    // contents, an empty account, and nothing at all. Each is refused with a dialog that does not
    // end the run, which gives the 4 INVALID_LOGIN notes counted below.
    for (const Value& result :
         {good.with("error", Value::object({{"errorNumber", 205}, {"errorContext", "Terms"}})),
          good.with("group", Value::object()), good.with("account", Value::object()), Value()}) {
        server.answer("login", result);
        submitSignIn(MEI, PASSWORD);
        EXPECT_TRUE(dismissError().startsWith("harmless"));
    }
    EXPECT_EQ(sent(INVALID_LOGIN).size(), 4);
    EXPECT_TRUE(sent(LOGGED_IN).isEmpty());
    EXPECT_EQ(proxy<common::LoginProxy>().user(), nullptr);
    // A password is not saved for a sign-in that was refused.
    EXPECT_TRUE(device.keyring.secrets.isEmpty());
}

TEST_F(Account, AServerThatDoesNotAnswerIsExplainedInTheLearnersWords)
{
    launch();
    server.stop();
    submitSignIn(MEI, PASSWORD);
    // The network's own name for what went wrong is for the log, not for the learner.
    EXPECT_EQ(dismissError(), "harmless: Bandwise got no proper answer from its server. Please check your "
                              "connection and try again.");
    EXPECT_TRUE(support::wasLogged("ConnectionRefusedError"));

    server.start();
    signIn(MEI);
}

TEST_F(Account, OfTwoOverlappingAttemptsOnlyTheLatestCounts)
{
    launch();
    // Holding the answers keeps the first attempt open while the second is sent. Without it the
    // first would be settled before the second began, and nothing would overlap.
    server.hold("login");
    submitSignIn(NEWCOMER, PASSWORD);
    submitSignIn(MEI, PASSWORD);
    server.restore("login");
    settle();
    EXPECT_EQ(sent(LOGGED_IN).size(), 1);
    EXPECT_EQ(proxy<common::LoginProxy>().user()->email, MEI);
}

TEST_F(Account, ATitleThatBlocksSigningInIsUsedAnonymouslyAndEndsAtSignOut)
{
    server.backend().title("52").setAttribute("loginModifier", "1");
    editConfig("52,53", "52");
    // The second round loses the answer to the logout, and the run has to reach its end all the
    // same.
    for (const bool serverAnswers : {true, false}) {
        launch();
        EXPECT_EQ(appState(), "title");
        // The empty first argument is what makes the sign-in anonymous: no name and no password go
        // out, and none is kept in the keyring.
        EXPECT_TRUE(server.calls("login").back().argument(0).isNull());
        EXPECT_TRUE(device.keyring.secrets.isEmpty());

        if (!serverAnswers)
            server.drop("logout");
        signOut();
        EXPECT_EQ(appState(), "ending");
    }
}

TEST_F(Account, AFailedLogoutStillLeadsToTheLoginScreen)
{
    signIn();
    server.fail("logout");
    signOut();
    EXPECT_EQ(appState(), "login");
    EXPECT_FALSE(sees("errorView"));
}

TEST_F(Account, AnActivityThatFailsToStopStillLetsTheLearnerSignOut)
{
    struct FailingStop final : mvc::Command {
        void execute(const mvc::Notification&) override { throw base::Error("The activity would not stop"); }
    };
    support::allowWarning("would not stop");
    signIn();
    openItem("reading/gardens-in-the-sky.xml");
    ASSERT_NE(proxy<lumio::LumioProxy>().currentExercise(), nullptr);
    // Registered once the exercise is open, so that the sign-out is what runs into the exception.
    // The error is logged, and the logout still goes to the server exactly once.
    facade().registerCommand<FailingStop>(EXERCISE_STOP);

    signOut();
    EXPECT_TRUE(support::wasLogged("The activity would not stop"));
    EXPECT_EQ(appState(), "login");
    EXPECT_FALSE(proxy<common::LoginProxy>().isSignedIn());
    EXPECT_EQ(server.calls("logout").size(), 1u);
}

TEST_F(Account, SixHoursAfterTheStartOnlyALearnerWhoIsThereIsSignedOut)
{
    editConfig("<checkNetworkAvailabilityInterval>30", "<checkNetworkAvailabilityInterval>0");
    launch();
    // More than six hours pass with nobody signed in, and no LOGOUT may be sent.
    advance(7h);
    EXPECT_TRUE(sent(LOGOUT).isEmpty());

    launch();
    // The six hours count from the launch, not from the sign-in: 5 h before it, then 59 min and 1
    // min after it. The timer reset in between does not put the end off.
    advance(5h);
    signIn();
    send(ACTIVITY_TIMER_RESET);
    advance(59min);
    EXPECT_EQ(appState(), "title");
    advance(1min);
    EXPECT_EQ(appState(), "login");
}

TEST_F(Account, OnlyAFailedConnectionCountsAsALostNetwork)
{
    signIn();
    // A 404 is still an answer, so the connection works and the learner stays where they are.
    // Stopping the server below makes the connection itself fail.
    server.replyWith("ping", {.status = 404});
    advance(30s);
    EXPECT_EQ(appState(), "title");

    server.stop();
    advance(30s);
    EXPECT_EQ(appState(), "nonetwork");
    EXPECT_FALSE(sees("errorView"));

    server.restore("ping");
    expectSignInOnceTheServerIsBack();
}

TEST_F(Account, ALostNetworkSignsOutOnceHoweverLongItStaysDown)
{
    signIn(MEI);
    // Counts what the device sent, whether or not a server received it. Only the first message of
    // each envelope is looked at, so a logout further back in an envelope would not be counted.
    const auto logoutsTried = [this] {
        return std::ranges::count_if(device.network.requests, [](const net::Request& request) {
            return request.url.fileName() == u"gateway.php" &&
                   amf::Envelope::decode(request.body).messages.at(0).target.endsWith(".logout");
        });
    };
    server.stop();
    advance(30s);
    ASSERT_EQ(appState(), "nonetwork");
    EXPECT_EQ(logoutsTried(), 1);

    // A password saved after the first loss must outlive the checks that keep failing.
    device.keyring.secrets.insert("login/user", "saved since");
    advance(60s);
    EXPECT_EQ(appState(), "nonetwork");
    EXPECT_EQ(logoutsTried(), 1);
    EXPECT_EQ(sent(LOGGING_OUT).size(), 1);
    EXPECT_EQ(sent(lumio::LXNotifications::LUMIO_RESET).size(), 1);
    EXPECT_TRUE(device.keyring.secrets.contains("login/user"));

    expectSignInOnceTheServerIsBack();
}

TEST_F(Account, TheServersDirectStartLocksOnlyThatLearnersMenu)
{
    // The position reads from the outside in: title 52, course 2000, unit 2300. The course and the
    // unit come back as the direct start expected below.
    server.backend().database.setMemory(server.learner(MEI).id, "directStart", "52.2000.2300");
    signIn(MEI);
    EXPECT_EQ(proxy<ConfigProxy>().getDirectStart(),
              common::DirectStart({.courseID = "2000", .unitID = "2300"}));
    EXPECT_EQ(proxy<lumio::DataProxy>().get(lumio::DataProxy::CURRENT_COURSE_CLASS), "writing");
    // The flags are joined in the order asked: 1000 has 8, 2000 has 3, 2100 has 8 and 2300 has 3.
    // So the elements on the way to the direct start keep 3 and the others get 8. The next learner
    // sees 3 for both 1000 and 2100.
    EXPECT_EQ(flagOf("1000") + flagOf("2000") + flagOf("2100") + flagOf("2300"), "8383");
    send({XHTML_LOAD,
          proxy<lumio::LumioProxy>().createRelativeHref("exercise", "writing/academic-ebook.xml")});

    signOut();
    signIn(NEWCOMER);
    EXPECT_EQ(flagOf("1000") + flagOf("2100"), "33");
}

TEST_F(Account, ADirectStartToAFileOrAVideoListGoesOnToItsCourseAndOneToAnyElementSelectsIt)
{
    // Each case gives a position, the ids selected in order, and the number of PDFs shown. 1102 is
    // selected, opens its file and gives way to course 1000; 1201 goes straight to course 1000;
    // 1100 stays selected itself.
    for (const auto& [position, selected, files] :
         {std::tuple("52.1000.1100.1102", QStringList({"1102", "1000"}), 1),
          std::tuple("52.1000.1200.1201", QStringList{"1000"}, 0),
          std::tuple("52.1000.1100.1100", QStringList{"1100"}, 0)}) {
        server.backend().database.setMemory(server.learner(MEI).id, "directStart", position);
        launch();
        signIn(MEI);
        QStringList ids;
        for (const mvc::Notification& note : sent(SELECTED_NODE_CHANGE))
            ids.append(note.body(SELECTED_NODE_CHANGE).attribute("id"));
        EXPECT_EQ(ids, selected) << position;
        EXPECT_EQ(sent(PDF_SHOW).size(), files) << position;
        signOut();
    }
}

TEST_F(Account, EachLearnerKeepsTheirOwnLanguage)
{
    server.backend().title("52").setAttribute("languageCode", "EN");
    const auto language = [this] { return proxy<common::CopyProxy>().getLanguageCode(); };
    signIn(MEI);
    send({LANGUAGE_CHANGE, "ZH"});
    // The second request asks for the language already in use, so it causes no further
    // LANGUAGE_CHANGED.
    send({LANGUAGE_CHANGE, "ZH"});
    EXPECT_EQ(sent(LANGUAGE_CHANGED).size(), 1);

    launch();
    EXPECT_EQ(language(), "ZH");
    signOut();
    // The newcomer gets EN, the language set on the title above, and not the ZH that the learner
    // before them chose.
    signIn(NEWCOMER);
    EXPECT_EQ(language(), "EN");
}

TEST_F(Account, AnUpdateChangesOnlyWhatItNames)
{
    signIn(MEI);
    send({USER_UPDATE, {.examDate = "2027-03-07 9:5"}});
    // An update that names nothing is still confirmed, hence two USER_UPDATED.
    send({USER_UPDATE, {}});
    EXPECT_EQ(sent(USER_UPDATED).size(), 2);
    // The password was not named in the update, so it goes out as null and not as an empty text.
    EXPECT_TRUE(server.calls("updateUser").front().argument(0)["password"].isNull());

    // The date is read in a new run. It was sent with an unpadded time, "9:5", and has to be
    // understood all the same.
    launch();
    EXPECT_EQ(ConfigProxy::getDateFormatter()(proxy<common::LoginProxy>().user()->examDate()),
              "7 March 2027");
    server.fail("updateUser");
    send({USER_UPDATE, {}});
    EXPECT_EQ(sent(UPDATE_FAILED).size(), 1);
}

} // namespace

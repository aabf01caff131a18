/*
 * Drives a real development server from the client side and checks what comes back. The fixture
 * owns one server, one network and one outcome slot: begin() sends an operation and its callbacks
 * fill the slot, await() waits on it and insists on the kind of ending, and call() and fault()
 * choose between the two kinds. Sign-in belongs to the web session named in the gateway address,
 * so most tests log in first and later calls lean on that. Some tests also look straight into the
 * server's database or its record of requests. Password hashing and range cutting are tested as
 * plain functions without a server, and request framing through a raw socket.
 */
#include "devserver/Password.h"
#include "devserver/TestServer.h"
#include "platform/net/NetworkHttp.h"
#include "platform/xml/Parser.h"
#include "tests/support/Paths.h"
#include "tests/support/Testing.h"

#include <QTcpSocket>
#include <QTemporaryDir>

namespace devserver {
namespace {

using amf::Array;
using amf::Value;
using testing::HasSubstr;
using testing::Not;

// Makes the parent folders first, because QFile creates a file but not its folders. A failed open
// ends only this helper, as ASSERT_TRUE returns from the function it stands in, so the calling
// test runs on with a failure recorded. The bytes are on disk at return, since the destructor of
// QFile closes the file.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds the marks of one exercise attempt. The last part of the UID is the exercise, so
// 52.1000.1100.1101 is stored under exercise 1101. The duration is fixed at 42, which the expected
// menu entry repeats.
Value mark(const QString& uid, int correct, int incorrect)
{
    return Value::object(
        {{"UID", uid}, {"correctCount", correct}, {"incorrectCount", incorrect}, {"duration", 42}});
}

/// Talks to the server through the application's own remoting client.
class DevServer : public testing::Test {
protected:
    // The old server is destroyed before the new one is built. Assignment alone would construct
    // the new one first, and a restart over one data folder would then have two servers on the
    // same store.
    void startServer(const Options& options)
    {
        server.reset();
        server = std::make_unique<TestServer>(options);
    }

    // Clears the slot first, or the result of an earlier call would end the next wait at once. The
    // address is put together anew for each call, so a restarted server, another gateway or
    // another web session takes effect from the next call on. The client is a temporary that is
    // gone before the reply arrives, which is why the callbacks capture the fixture.
    void begin(const QString& operation, const Array& arguments, net::Resend resend = net::Resend::Allowed)
    {
        outcome.reset();
        const QUrl url(server->url(gateway + "gateway.php?PHPSESSID=" + webSession));
        amf::RemotingClient(http, {url, "amfphp", "TOLVAService"})
            .call(
                operation, arguments, &owner, [this](const Value& result) { outcome = result; },
                [this](const amf::Fault& fault) { outcome = fault; }, resend);
    }

    // Ends in a failure both when nothing arrives in time and when the other kind of ending
    // arrives, such as a fault where a Value was wanted. It then returns an empty Expected, so the
    // test goes on and its later checks run against empty data.
    template <class Expected>
    Expected await(const QString& operation, const Array& arguments,
                   net::Resend resend = net::Resend::Allowed)
    {
        begin(operation, arguments, resend);
        if (support::waitUntil([&] { return outcome.has_value(); }) &&
            std::holds_alternative<Expected>(*outcome))
            return std::get<Expected>(*outcome);
        ADD_FAILURE() << operation.toStdString() << " did not end as expected";
        return {};
    }

    Value call(const QString& operation, const Array& arguments = {})
    {
        return await<Value>(operation, arguments);
    }
    amf::Fault fault(const QString& operation, const Array& arguments = {},
                     net::Resend resend = net::Resend::Allowed)
    {
        return await<amf::Fault>(operation, arguments, resend);
    }

    // The arguments of login go by position, so their order matters. The module is text because it
    // may name several product codes, as in "52,53".
    static Array credentials(const QString& email, const QString& password = "sunrise",
                             const QString& module = "52")
    {
        return {Value::object({{"email", email}, {"password", password}}), 128, false, nullptr, module, 2};
    }

    // Reads the number from the copy that the server itself uses, so the tests name an error by
    // its id and stay right when the codes are renumbered.
    QString codeOf(const QString& copyId)
    {
        return findLiteral(server->backend().site.copy(), "EN", copyId).attribute("code");
    }

    // Loads the menu through the gateway, as the application does, so the progress on the item is
    // that of the learner signed in at that moment. An id that the menu lacks gives an empty node.
    xml::Node menuItem(const QString& id)
    {
        const Value href = Value::object({{"type", "menu_xhtml"},
                                          {"currentDir", server->url("/content/tolva")},
                                          {"filename", "menu-Academic-FullVersion.xml"}});
        for (const xml::Node& item :
             xml::parse(call("xhtmlLoad", {href}).toString()).descendants("exercise")) {
            if (item.attribute("id") == id)
                return item;
        }
        return {};
    }

    // Any status counts as an answer here, so a caller can check for 404 as well as for 200. If no
    // answer comes, the test is marked as failed and a default response is returned.
    net::Response get(const QString& path)
    {
        std::optional<net::Response> response;
        http.get(QUrl(server->url(path)), &owner, [&](const net::Response& answer) { response = answer; });
        EXPECT_TRUE(support::waitUntil([&] { return response.has_value(); }));
        return response.value_or(net::Response());
    }

    // Must stay above the server, whose initialiser reads it: members are initialised in the order
    // of their declaration.
    Options sample = TestServer::quickOptions(support::sourcePath("sample"));
    std::unique_ptr<TestServer> server = std::make_unique<TestServer>(sample);
    net::NetworkHttp http;
    QObject owner;
    // Tests assign this and webSession to change who is calling. The path /gateway/zh/ gets fault
    // texts in Chinese, and another webSession counts as a browser that has not signed in.
    QString gateway = "/gateway/";
    QString webSession = "lumio1a2b";
    std::optional<Outcome> outcome;
};

// A fault names its text by code, so two texts with one code would show the wrong one.
TEST_F(DevServer, GivesTheCopyInBothLanguagesWithADistinctCodeForEachError)
{
    // The reply carries both languages although the call asks for EN.
    const xml::Node copy = xml::parse(call("getCopy", {"EN", "52,53", 128, 2}).toString());
    QMap<QString, QStringList> coded;
    for (const xml::Node& language : copy.descendants("language")) {
        QSet<int> codes;
        for (const xml::Node& text : language.descendants("lit")) {
            if (!text.hasAttribute("code"))
                continue;
            const int code = text.attribute("code").toInt();
            // toInt() gives 0 for text that is no number, so this also catches a malformed code.
            EXPECT_GT(code, 0) << qPrintable(text.attribute("name"));
            EXPECT_FALSE(codes.contains(code))
                << code << " twice in " << qPrintable(language.attribute("code"));
            codes.insert(code);
            coded[language.attribute("code")].append(text.attribute("name"));
        }
    }
    // QMap sorts its keys, so this holds whichever language comes first in the reply.
    EXPECT_EQ(coded.keys(), QStringList({"EN", "ZH"}));
    EXPECT_THAT(coded["EN"], testing::Contains("errorWrongPassword"));
    // Compares the lists in order, so both languages must give codes to the same texts in the same
    // sequence.
    EXPECT_EQ(coded["EN"], coded["ZH"]);
}

// The copy is kept between calls, so an edit must still show at the next start.
TEST_F(DevServer, GivesTheCopyAsItsFilesAreNow)
{
    const QTemporaryDir site;
    writeFile(site.filePath("accounts.xml"), R"(<account anonymous="true"/>)");
    // Names the single text after its file, so the result shows which files were read.
    const auto writeCopy = [&](const QString& name, const QString& text) {
        writeFile(site.filePath("copy/" + name),
                  QString(R"(<copy><language code="EN"><group name="g">)"
                          R"(<lit name="%1">%2</lit></group></language></copy>)")
                      .arg(name, text)
                      .toUtf8());
    };
    writeCopy("a.xml", "first");
    startServer(TestServer::quickOptions(site.path()));
    const auto texts = [&] {
        QStringList found;
        for (const xml::Node& text :
             xml::parse(call("getCopy", {"EN", "52", 128, 2}).toString()).descendants("lit"))
            found << text.attribute("name") + '=' + text.text();
        return found;
    };
    EXPECT_EQ(texts(), QStringList{"a.xml=first"});

    // Of the same size, and at another time.
    writeCopy("a.xml", "again");
    // Both "first" and "again" have five letters, so the size cannot give the edit away. The time
    // is set five seconds ahead because a rewrite this quick could otherwise get the same time
    // stamp as the first one.
    QFile edited(site.filePath("copy/a.xml"));
    ASSERT_TRUE(edited.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        edited.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    edited.close();
    EXPECT_EQ(texts(), QStringList{"a.xml=again"});

    // Now the set of files changes while a.xml keeps its size and time, first by an addition and
    // then by a removal.
    writeCopy("b.xml", "added");
    EXPECT_EQ(texts(), QStringList({"a.xml=again", "b.xml=added"}));
    QFile::remove(site.filePath("copy/a.xml"));
    EXPECT_EQ(texts(), QStringList{"b.xml=added"});
}

// The steps build on each other: refusals before any sign-in, then a good login, then calls with
// its session, then the logout that ends it. Moving one changes what the following ones prove.
TEST_F(DevServer, ChecksPasswordsAndTheSignInWhateverTheCallerClaims)
{
    EXPECT_EQ(fault("startSession").code, "AMFPHP_AUTHENTICATE_ERROR");
    // The quoted text is taken as an address that nobody has, so the answer is the ordinary one
    // for an unknown user.
    EXPECT_EQ(fault("login", credentials("' OR '1'='1")).code, codeOf("errorNoSuchUser"));
    EXPECT_EQ(fault("login", credentials("mei@example.com", "sunset")).code, codeOf("errorWrongPassword"));
    EXPECT_EQ(fault("login", credentials("ana@example.org", "")).code, codeOf("errorWrongPassword"));

    // The address is matched without regard to case, and naming module 53 alone leaves one title
    // in the account.
    const Value result = call("login", credentials("MEI@example.com", "sunrise", "53"));
    const Value& user = result["group"]["manageables"].at(0);
    EXPECT_EQ(user["fullName"].toString(), "Mei Lin");
    EXPECT_TRUE(user["id"] == user["userID"]);
    EXPECT_FALSE(user.has("password"));
    EXPECT_EQ(result["account"]["titles"].elements().size(), 1u);
    EXPECT_FALSE(result["memory"].has("directStart")) << "a direct start would lock the menu";
    const Value sessionID = call("startSession")["sessionID"];
    EXPECT_TRUE(call("updateSession", {sessionID}).toBool());

    // Presents a genuine sessionID from a different web session. Knowing the id must not be enough
    // to stop the session, and the right web session is put back before the logout, which needs
    // it.
    const QString own = std::exchange(webSession, "another");
    EXPECT_EQ(fault("stopSession", {sessionID}).text, "errorLostAuthentication");
    webSession = own;
    EXPECT_TRUE(call("logout", {sessionID, true})["justAnonymous"].toBool());
    EXPECT_EQ(fault("getMemory", {"openUnit"}).code, "AMFPHP_AUTHENTICATE_ERROR");

    // A remembered sign-in names both modules and gets the last one.
    const Value again = call("login", credentials("mei@example.com", "sunrise", "52,53"));
    EXPECT_EQ(again["account"]["titles"].at(0)["productCode"].toInt(), 53);

    gateway = "/gateway/zh/";
    EXPECT_THAT(fault("login", credentials("mei@example.com", "")).text.toStdString(), HasSubstr("密码"));
}

TEST_F(DevServer, KeepsLearnersScoresAndMemoryOverARestartWithNoSecretInTheClear)
{
    // The folder outlives both servers of this test, so whatever the second one knows has come
    // from disk.
    const QTemporaryDir data;
    sample.dataFolder = data.path();
    startServer(sample);
    const Value user =
        Value::object({{"name", "Kim"}, {"email", "kim@example.com"}, {"password", "tangerine"}});
    EXPECT_EQ(fault("addUser", {user.with("password", ""), 128}).code, codeOf("errorInvalidRegistration"));
    call("addUser", {user, 128});
    EXPECT_EQ(fault("addUser", {user, 128}).code, codeOf("errorDuplicateUser"));
    call("login", credentials("kim@example.com", "tangerine"));

    const Value score =
        call("writeScore", {user, "", "2025-03-03 10:00:00", mark("52.1000.1100.1101", 2, 1)});
    // Two right out of three marked is 66.67 percent, which is rounded to 67.
    EXPECT_EQ(score["score"].toInt(), 67);
    EXPECT_EQ(score["exerciseID"].toString(), "1101");
    call("writeScore", {user, score["sessionID"], "2025-03-03 10:05:00", mark("52.1000.1100.1101", 0, 0)});
    // With nothing marked there is no percentage, and -1 stands for that, so it cannot be confused
    // with a score of 0.
    EXPECT_EQ(call("writeScore", {user, score["sessionID"], "", mark("0.0.0.0", 0, 0)})["score"].toInt(), -1);
    call("writeMemory", {Value::object({{"directStart", "52.1000"}})});
    call("updateUser", {Value::object({{"id", "1"}, {"birthday", "2025-06-01 9:5"}})});

    startServer(sample);
    const Value result = call("login", credentials("kim@example.com", "tangerine"));
    EXPECT_EQ(result["memory"]["directStart"].toString(), "52.1000");
    EXPECT_EQ(result["group"]["manageables"].at(0)["birthday"].toString(), "2025-06-01 9:5");
    const xml::Node item = menuItem("1101");
    // Counts both attempts at exercise 1101, including the one with nothing marked.
    EXPECT_EQ(item.attribute("done"), "2");
    EXPECT_EQ(item.child("score").toXmlString(),
              R"(<score score="67" duration="42" datetime="2025-03-03 10:00:00"/>)");

    // Another learner signs in over the same web session and must not see the progress of the one
    // before.
    call("login", credentials("new@example.com"));
    EXPECT_FALSE(menuItem("1101").hasAttribute("done"));

    // Searches the raw bytes of the database file, so a secret would be found in whatever table or
    // column it had been written.
    QFile file(data.filePath("results.sqlite"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_FALSE(stored.contains("tangerine") || stored.contains(webSession.toUtf8()));
}

TEST(DevServerPassword, SaltsEachHashAndAcceptsOnlyThePasswordItWasMadeFrom)
{
    const QString first = hashPassword("tangerine", 1000);
    const QString second = hashPassword("tangerine", 1000);
    EXPECT_NE(first, second) << "two learners with one password must not share a hash";
    EXPECT_FALSE(first.contains("tangerine"));
    // The hashes differ, yet both accept the password, so the check has to work from what each
    // hash itself carries.
    for (const QString& hash : {first, second})
        EXPECT_TRUE(isPasswordRight("tangerine", hash));
    for (const char* wrong : {"Tangerine", "tangerin", ""})
        EXPECT_FALSE(isPasswordRight(wrong, first)) << wrong;
    // Stored text that does not have the form of a hash is answered with false. That includes the
    // password itself in the clear, which must not match by plain comparison.
    for (const char* broken : {"", "tangerine", "0:salt:key", "x:y"})
        EXPECT_FALSE(isPasswordRight("tangerine", broken)) << broken;
}

TEST_F(DevServer, AveragesMarkedScoresByCountryInEitherLanguage)
{
    Database& database = server->backend().database;
    // Worldwide for module 52 is (80 + 35 + 5) / 3 = 40, and China, which has mei and wei but not
    // ana, is (80 + 35) / 2 = 57.5. The -1 is an unmarked attempt and enters neither the sum nor
    // the count, and the 0 belongs to module 53.
    const std::tuple<const char*, const char*, int> scores[] = {{"mei@example.com", "52", 80},
                                                                {"mei@example.com", "52", -1},
                                                                {"mei@example.com", "53", 0},
                                                                {"wei@example.org", "52", 35},
                                                                {"ana@example.org", "52", 5}};
    for (const auto& [email, module, percent] : scores)
        database.addScore({server->learner(email).id, module, "9", "1", percent});
    call("login", credentials("new@example.com"));

    const std::tuple<const char*, double, int> cases[] = {
        {"Worldwide", 40, 3}, {"全球", 40, 3}, {"China", 57.5, 2}, {"中国", 57.5, 2}, {"Atlantis", 0, 0}};
    for (const auto& [country, average, count] : cases) {
        const Value course = call("getEveryoneSummary", {"52", country})["9"];
        // An exact comparison works because 40 and 57.5 have exact binary forms. A country without
        // scores gives 0 for both figures and not a fault.
        EXPECT_EQ(course["AverageScore"].toNumber(), average) << country;
        EXPECT_EQ(course["Count"].toInt(), count) << country;
    }
}

TEST_F(DevServer, ServesNothingOutsideItsContentAndPrintsNoAnswers)
{
    const QTemporaryDir site;
    writeFile(site.filePath("accounts.xml"),
              R"(<account anonymous="true"><title productCode="52"/></account>)");
    writeFile(site.filePath("content/a b.xml"),
              "<html><head><script>key</script></head><body>task</body></html>");
    // The link lies inside the content folder but leads out of it, so a check of the path's text
    // alone would let it through.
    QFile::link(site.filePath("accounts.xml"), site.filePath("content/link.xml"));
    startServer(TestServer::quickOptions(site.path()));
    // Signs in without a user, which this account file permits.
    call("login", {nullptr, 128, true, nullptr, "52"});
    // The print page takes the address of the task in base64, so it is a second way to reach a
    // file and has to refuse the same paths.
    const auto printPage = [&](const QString& path) {
        return get("/gateway/services/print.php?" +
                   net::encodeFields({{"u", server->url(path).toUtf8().toBase64()}}));
    };

    // The escaped space must be decoded to find the file, and the query must not become part of
    // its name.
    EXPECT_EQ(get("/content/a%20b.xml?123").status, 200);
    EXPECT_THAT(printPage("/content/a b.xml").body.toStdString(),
                AllOf(HasSubstr("task"), Not(HasSubstr("key"))));
    for (const char* path : {"/accounts.xml", "/content/../accounts.xml", "/content/%2e%2e%2faccounts.xml",
                             "/content/link.xml", "/content/"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(get(path).status, 404);
        EXPECT_EQ(printPage(path).status, 404);
        // The result is not used because fault() itself fails the test if the load succeeds.
        // Adding 1 to the path skips its leading slash, which makes it a name relative to
        // currentDir.
        fault("xhtmlLoad", {Value::object({{"currentDir", server->url("")}, {"filename", path + 1}})});
    }
}

TEST(DevServerRange, CutsTheReplyToOneRange)
{
    // Positions count from 0 and include both ends, so 2-4 of the ten bytes is "234". A lone -2
    // means the last two bytes, and an end of 99 is cut back to 9. A start at 10 lies past the
    // last byte and gives 416 with the full length, while a range with neither end is ignored and
    // the whole body goes out with 200.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"bytes=2-4", 206, "234", "bytes 2-4/10"}, {"bytes=7-", 206, "789", "bytes 7-9/10"},
        {"bytes=-2", 206, "89", "bytes 8-9/10"},   {"bytes=8-99", 206, "89", "bytes 8-9/10"},
        {"bytes=10-", 416, "", "bytes */10"},      {"bytes=-", 200, "0123456789", "bytes"},
    };
    for (const auto& [range, status, body, lastHeader] : cases) {
        const Reply reply = applyRange({.body = "0123456789"}, range);
        EXPECT_EQ(reply.status, status) << range;
        EXPECT_EQ(reply.body, body) << range;
        EXPECT_EQ(reply.headers.last().second, lastHeader) << range;
    }
}

// A server may fail after it stored a score and before the first byte of its reply, on a connection that was
// kept alive, which the network would take for one that the server closed while it idled.
TEST_F(DevServer, AWriteWhoseConnectionClosesBeforeItsReplyIsStoredOnceAndFails)
{
    call("login", credentials("new@example.com"));
    const qint64 learner = server->learner("new@example.com").id;
    const auto stored = [&] { return server->backend().database.scores(learner, "52").size(); };
    // Arranged before the read below, whose only purpose is to leave a kept-alive connection for
    // the write to reuse.
    server->drop("writeScore");
    const Array score{Value::object({}), "", "2025-03-03 10:00:00", mark("52.1000.1100.1101", 2, 1)};

    call("getMemory", {"openUnit"});
    // The local variable hides the method of the same name, hence this->.
    const amf::Fault fault = this->fault("writeScore", score, net::Resend::Never);
    EXPECT_EQ(fault.code, amf::Fault::TRANSPORT);
    // The text of the fault must not claim that the request never arrived, because the score has
    // in fact been stored.
    EXPECT_FALSE(net::neverReachedServer(fault.text)) << qPrintable(fault.text);
    EXPECT_EQ(server->calls("writeScore").size(), 1u);
    EXPECT_EQ(stored(), 1u);

    // What a read may do: the network sends it again by itself, and the server shows that.
    call("getMemory", {"openUnit"});
    this->fault("writeScore", score, net::Resend::Allowed);
    // One call is left from the write above, so more than two means that this one arrived at least
    // twice.
    EXPECT_GT(server->calls("writeScore").size(), 2u);
}

// A body is refused from the header that gives its length, so that it is never held whole.
TEST_F(DevServer, RefusesARequestBodyOverItsLimitOrOfNoLengthBeforeReadingIt)
{
    // Writes the bytes as they are, which an HTTP client would not allow. It stops when the server
    // closes the connection, as it does after a refusal, or when two status lines have come, which
    // is what the pair of requests below waits for.
    const auto exchange = [&](const QByteArray& request) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, QUrl(server->url("/")).port());
        EXPECT_TRUE(socket.waitForConnected(5000));
        socket.write(request);
        QByteArray reply;
        EXPECT_TRUE(support::waitUntil([&] {
            reply += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState || reply.count("HTTP/1.1") == 2;
        }));
        return reply;
    };
    const QByteArray post = "POST /gateway/gateway.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const QByteArray body(1024 * 1024, 'x');
    // Each request breaks one rule: a declared length one byte over the limit, a body without a
    // declared length, and a header of more than 70 KiB.
    const std::pair<QByteArray, QByteArray> refusals[] = {
        {"Content-Length: " + QByteArray::number(Listener::MAX_BODY_BYTES + 1), "HTTP/1.1 413 "},
        {"Transfer-Encoding: chunked", "HTTP/1.1 411 "},
        {"X-Padding: " + QByteArray(70 * 1024, 'p'), "HTTP/1.1 431 "},
    };
    for (const auto& [field, status] : refusals) {
        EXPECT_TRUE(exchange(post + field + "\r\n\r\n" + body).startsWith(status)) << field.left(40).data();
    }
    // A refused request is not recorded either, so the count of 2 further down belongs to the pair
    // alone.
    EXPECT_TRUE(server->requests().empty());

    // Requests that come together, each with a body within the limit, are each read.
    const QByteArray log = "POST /Software/Common/lib/php/writeLog.php HTTP/1.1\r\nHost: "
                           "127.0.0.1\r\nContent-Length: 3\r\n\r\nabc";
    // Both requests go out in one write, so the server must keep the bytes that follow the first
    // body and read them as the next request.
    EXPECT_EQ(exchange(log + log).count("HTTP/1.1 200"), 2);
    EXPECT_EQ(server->requests().size(), 2u);
}

TEST_F(DevServer, EveryKindOfFailureReachesTheClientAsOneFault)
{
    server->fail("logout", {"7", "Refused"});
    EXPECT_EQ(fault("logout").text, "Refused");
    server->garble("logout");
    EXPECT_EQ(fault("logout").code, amf::Fault::MALFORMED);
    server->drop("logout");
    // Resending is ruled out here because the network may repeat a dropped request by itself,
    // which would upset the count of four below.
    EXPECT_EQ(fault("logout", {}, net::Resend::Never).code, amf::Fault::TRANSPORT);
    server->replyWith("logout", {.status = 503});
    EXPECT_EQ(fault("logout").code, amf::Fault::TRANSPORT);
    EXPECT_EQ(server->calls("logout").size(), 4u);
    // Takes the arranged reply away, so that the next fault can only come from the server being
    // stopped.
    server->restore("logout");

    server->stop();
    EXPECT_EQ(fault("logout").code, amf::Fault::TRANSPORT);
    server->start();

    server->hold("logout");
    begin("logout", {});
    ASSERT_TRUE(support::waitUntil([&] { return server->heldCount("logout") == 1; }));
    // Another request is answered while the logout is held, so a held call does not block the
    // server.
    EXPECT_EQ(get("/ping").status, 200);
    EXPECT_FALSE(outcome);
    // Restoring also lets the held call go, and it then ends with an ordinary result.
    server->restore("logout");
    EXPECT_TRUE(support::waitUntil([&] { return outcome && std::holds_alternative<Value>(*outcome); }));
}

} // namespace
} // namespace devserver

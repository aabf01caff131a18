/*
 * Exercises the real services behind the device interface: files, timers, random numbers, the
 * opening of addresses, HTTP and the start options. The HTTP tests talk to servers in the same
 * process, so client and server advance together only while waitUntil runs the event loop. Where a
 * callback must not come at once, the test checks before that wait and again after it. The start
 * options are tested both by calling detectRuntime and by running separate processes, since exit
 * codes and the initial environment belong to a whole process.
 */
#include "tests/support/FakeDevice.h"
#include "tests/support/Paths.h"
#include "tests/support/Testing.h"

#include <QDesktopServices>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

TEST(LocalStore, SurvivesARestartAndReadsACorruptFileAsEmpty)
{
    const QTemporaryDir folder;
    // This store is gone at the end of the statement, so the next one can know the value only from
    // the disk.
    device::FileLocalStore(folder.filePath("new")).setValue("settings", "channelIndex", 2);
    device::FileLocalStore store(folder.filePath("new"));
    EXPECT_EQ(store.value("settings", "channelIndex").toInt(), 2);

    QFile file(folder.filePath("new/settings.json"));
    // Five bytes are too few for the whole object, so the file no longer parses. The store that is
    // already open must notice this and still accept new values.
    ASSERT_TRUE(file.resize(5));
    EXPECT_TRUE(store.value("settings", "channelIndex").isUndefined());
    store.setValue("settings", "languageCode", "ZH");
    store.setValue("settings", "other", 1);
    store.remove("settings", "other");
    EXPECT_EQ(store.value("settings", "languageCode").toString(), "ZH");
    EXPECT_TRUE(store.value("settings", "other").isUndefined());
}

TEST(LocalStore, KeepsEveryObjectInItsOwnFileInsideItsFolder)
{
    const QTemporaryDir folder;
    device::FileLocalStore store(folder.filePath("store"));
    // The names hold path separators and parent folders. Used as they are, "../settings" would
    // leave the folder; stripped of such characters, it could fall together with "settings".
    const QStringList objects = {"../settings", "a/b", "..", "settings"};
    for (qsizetype i = 0; i < objects.size(); ++i)
        store.setValue(objects[i], "index", int(i));

    // Reading starts only after all the writes, so two names sharing a file would show up as an
    // overwritten index.
    for (qsizetype i = 0; i < objects.size(); ++i)
        EXPECT_EQ(store.value(objects[i], "index").toInt(), i) << qPrintable(objects[i]);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"store"}));
    EXPECT_EQ(QDir(folder.filePath("store")).entryList(QDir::Files | QDir::Hidden).size(), objects.size());
}

TEST(SystemScheduler, DropsTasksWithTheirOwnerAndSurvivesOneThatThrowsOrDestroysIt)
{
    support::allowWarning("on purpose");
    device::SystemScheduler scheduler;
    QObject survivor;
    auto owner = std::make_unique<QObject>();
    bool done = false;
    scheduler.after(0ms, owner.get(), [&] {
        // The running task destroys its own owner and goes on to use its captures, so the
        // scheduler must not drop a task in the middle of its call.
        owner.reset();
        scheduler.after(2ms, &survivor, [&] { done = true; });
        throw base::Error("on purpose");
    });
    // This is due before the 2 ms task that ends the wait, so it would have had its turn if the
    // scheduler had kept it.
    scheduler.after(1ms, owner.get(), [] { ADD_FAILURE() << "its owner is gone"; });

    EXPECT_TRUE(support::waitUntil([&] { return done; }));
    EXPECT_TRUE(support::wasLogged("on purpose"));
}

// Two generators made one after the other would agree, draw for draw, if either were seeded.
TEST(SystemRandom, NeverRepeatsAnotherGeneratorsDraws)
{
    const auto first = device::makeSystemRandom();
    const auto second = device::makeSystemRandom();
    QList<double> draws;
    for (int i = 0; i < 8; ++i) {
        // Both generators feed one list, so a draw is compared with the earlier ones of its own
        // generator as well as the other's.
        for (const double draw : {first->next(), second->next()}) {
            EXPECT_GE(draw, 0.0);
            EXPECT_LT(draw, 1.0);
            EXPECT_FALSE(draws.contains(draw)) << draw;
            draws.append(draw);
        }
    }
}

// Collects the addresses that QDesktopServices would otherwise hand to the system. The handler is
// called by the name of its slot, so open must stay a slot, and a Q_OBJECT class in a source file
// needs the moc include at the end.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

TEST(SystemUrlOpener, HandsTheAddressWholeToWhatTheSystemOpensItWith)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    const auto opener = device::makeSystemUrlOpener();
    // A shell would split this address at the space and the semicolon and run what is in $(...);
    // it must arrive unchanged.
    const QString address = "https://host/a b;echo 'x' $(id)&c=\"d\"#top";
    opener->open(address);
    // Handlers are registered for the whole process, so this one has to go before the catcher
    // does.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), QUrl(address));
}

TEST(UrlOpener, OpensOnlyWebAndMailAddressesAndLogsTheRest)
{
    support::allowWarning("Opens only web and mail addresses");
    UrlCatcher catcher;
    // Refused schemes get the catcher too: an address let through by mistake would land in opened
    // and break the final comparison instead of starting a program.
    const QStringList schemes{"file", "javascript", "bandwise-check", "http", "https", "mailto"};
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    const auto opener = device::makeSystemUrlOpener();
    // These vary the case, put a space in front, leave out the scheme or are empty, so comparing
    // the start of the text with a few schemes would not be enough.
    for (const QString refused :
         {"file:///etc/passwd", "FILE:/etc/passwd", " file:///etc/passwd", "javascript:alert(1)",
          "bandwise-check://host/x", "/etc/passwd", "../../etc/passwd", "www.example.com/register", ""}) {
        opener->open(refused);
        EXPECT_FALSE(device::UrlOpener::mayOpen(refused)) << refused.toStdString();
    }
    const QStringList allowed{"http://www.example.com/a", "HTTPS://www.example.com/b",
                              "mailto:help@example.com?subject=Band%20score"};
    for (const QString& address : allowed)
        opener->open(address);
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(catcher.opened, QList<QUrl>({QUrl(allowed[0]), QUrl(allowed[1]), QUrl(allowed[2])}));
}

TEST(Http, TellsAStatusFromABrokenAnswerAndNeverRevealsTheAddress)
{
    // The server's handler reads this when a request arrives, so each round sets it before
    // sending. It is declared before the server in order to outlive it.
    QByteArray answer;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&answer, socket] {
            socket->write(answer);
            socket->disconnectFromHost();
        });
    });

    net::NetworkHttp http;
    // The last answer promises 50 bytes, but the connection closes after the two of "hi". A
    // cut-off body counts as no answer and gives status 0, although the head said 200; a 404 keeps
    // its status and has an error as well.
    for (const auto& [head, status] : {std::pair("200 OK\r\nContent-Length: 2", 200),
                                       {"404 Not Found\r\nContent-Length: 2", 404},
                                       {"200 OK\r\nContent-Length: 50", 0}}) {
        answer = QByteArray("HTTP/1.1 ") + head + "\r\nConnection: close\r\n\r\nhi";
        std::optional<net::Response> response;
        http.get(QString("http://127.0.0.1:%1/?secret").arg(server.serverPort()), &server,
                 [&](const net::Response& arrived) { response = arrived; });
        EXPECT_FALSE(response);
        ASSERT_TRUE(support::waitUntil([&] { return response.has_value(); }));
        EXPECT_EQ(response->status, status);
        EXPECT_EQ(response->error.isEmpty(), status == 200);
        EXPECT_FALSE(response->error.contains("secret"));
    }
}

TEST(Http, ReportsADownloadAsItArrives)
{
    // The answer comes a piece at a time, as over a slow line.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTimer line;
    line.setInterval(150);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&line, socket] {
            socket->readAll();
            // A request may arrive in several parts and raise readyRead for each; the head must be
            // sent only once.
            if (!line.isActive()) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 8000\r\n\r\n");
                QObject::connect(&line, &QTimer::timeout, socket, [&line, socket] {
                    socket->write(QByteArray(2000, 'a'));
                    // The property counts the pieces sent before this one, so 3 means that this is
                    // the fourth and last: 4 * 2000 = 8000, the promised length.
                    if (socket->property("sent").toInt() == 3)
                        line.stop();
                    socket->setProperty("sent", socket->property("sent").toInt() + 1);
                });
                line.start();
            }
        });
    });

    net::NetworkHttp http;
    QList<std::tuple<qint64, qint64, bool>> reports;
    std::optional<net::Response> response;
    QObject owner;
    http.send({.url = QString("http://127.0.0.1:%1/sound.mp3").arg(server.serverPort()),
               .progress =
                   [&](qint64 received, qint64 total) {
                       // The third field records whether the response had already been delivered;
                       // it must be false even for the last report.
                       reports.append({received, total, response.has_value()});
                   }},
              &owner, [&](const net::Response& arrived) { response = arrived; });
    ASSERT_TRUE(support::waitUntil([&] { return response.has_value(); }));
    EXPECT_EQ(response->body.size(), 8000);
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_THAT(reports.first(), testing::FieldsAre(testing::Lt(8000), 8000, false))
        << "a part is reported before the whole has arrived";
    EXPECT_THAT(reports.last(), testing::FieldsAre(8000, 8000, false));
}

/// A server that takes only a little of each connection until it is told to take everything, so that a large
/// body cannot leave the device: the system's buffers of a connection, which it takes from the listening
/// socket, are kept small.
class SlowServer {
public:
    SlowServer()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        const int small = BUFFER;
        // Set on the listening socket, because accepted connections take over its buffer size from
        // the start.
        EXPECT_EQ(setsockopt(int(m_server.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &small, sizeof small),
                  0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* connection = m_server.nextPendingConnection();
            // Qt reads into a buffer of its own, which is unlimited by default and would swallow
            // the whole body.
            connection->setReadBufferSize(BUFFER);
            connections.append(connection);
            // A connection that arrives after takeEverything() must not be held back either.
            if (m_takingAll)
                takeAll(connection);
        });
    }

    QString url() const { return QString("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    /// Whether the first connection is full: what is sent on it after has not left the device.
    bool isHoldingBack() const
    {
        return !connections.isEmpty() && connections[0]->bytesAvailable() >= BUFFER;
    }
    void takeEverything()
    {
        m_takingAll = true;
        for (QTcpSocket* connection : std::as_const(connections))
            takeAll(connection);
    }

    QList<QPointer<QTcpSocket>> connections;

private:
    static constexpr int BUFFER = 64 * 1024;

    static void takeAll(QTcpSocket* connection)
    {
        // Zero lifts the limit on the buffer.
        connection->setReadBufferSize(0);
        QObject::connect(connection, &QTcpSocket::readyRead, connection,
                         [connection] { connection->readAll(); });
        // Bytes that are already waiting may raise no further readyRead, so they are read here.
        // This also makes room for the sender to go on.
        connection->readAll();
    }

    QTcpServer m_server;
    bool m_takingAll = false;
};

// It has to be far larger than the buffers at both ends together, or it would leave the device
// although the server reads almost nothing.
const QByteArray LARGE_BODY(24 * 1024 * 1024, 'x');

TEST(Http, RunsWhatWaitsOnSendingOnceTheRequestsBeforeHaveLeftOrEnded)
{
    SlowServer server;
    // The system picks a free port, and the server closes when the lambda returns, so connecting
    // to that port is refused.
    const QString closedPort = [] {
        QTcpServer closing;
        closing.listen(QHostAddress::LocalHost);
        return QString::number(closing.serverPort());
    }();

    net::NetworkHttp http;
    QObject owner;
    QStringList ran;
    // With nothing sent before, it still runs later, not at once.
    http.afterSending(&owner, [&] { ran << "on nothing"; });
    EXPECT_TRUE(ran.isEmpty());

    std::optional<net::Response> refused;
    http.send({.url = "http://127.0.0.1:" + closedPort + "/", .method = "POST", .body = "a"}, &owner,
              [&](const net::Response& arrived) { refused = arrived; });
    http.send({.url = server.url(), .method = "POST", .body = LARGE_BODY}, &owner,
              [](const net::Response&) {});
    http.afterSending(&owner, [&] { ran << "after both"; });
    // Its owner is deleted before the event loop runs, so this callback must be dropped.
    auto* gone = new QObject;
    http.afterSending(gone, [&] { ran << "for an owner that is gone"; });
    delete gone;

    // By now the refused request has ended and the large one is stuck. That "after both" has not
    // run shows that it waits for each earlier request, not just for one of them.
    ASSERT_TRUE(support::waitUntil([&] { return refused && server.isHoldingBack(); }));
    EXPECT_EQ(ran, QStringList{"on nothing"}) << "the large body is still on its way";

    server.takeEverything();
    ASSERT_TRUE(support::waitUntil([&] { return ran.size() == 2; }));
    EXPECT_EQ(ran, QStringList({"on nothing", "after both"}));
}

TEST(EmulatedTablet, ExplainsItsOptionsAndRefusesBadOnes)
{
    QProcessEnvironment withoutDisplay = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, because it could select a platform that needs no display and so
    // hide a failure.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        withoutDisplay.remove(variable);

    for (const auto& [argument, code, said] : {std::tuple("--help", 0, "--tablet"),
                                               {"--version", 0, "Bandwise"},
                                               {"--tablet=phone", 2, "no tablet named phone"},
                                               {"password=secret", 2, "BANDWISE_PASSWORD"},
                                               {"stray", 2, "name=value"}}) {
        QProcess application;
        // The expected text may be written to either stream.
        application.setProcessChannelMode(QProcess::MergedChannels);
        // Help and version must work without a display; the refusals run in the environment of the
        // test.
        if (code == 0)
            application.setProcessEnvironment(withoutDisplay);
        application.start(support::buildPath("bin/bandwise"), {argument});
        ASSERT_TRUE(application.waitForFinished());
        EXPECT_EQ(application.exitCode(), code) << argument;
        EXPECT_THAT(application.readAll().toStdString(), testing::HasSubstr(said));
    }
}

TEST(EmulatedTablet, PlaysTheTabletAndLanguageAskedForAndTakesThePasswordFromTheEnvironment)
{
    // The value holds a space and an equals sign, and must come through whole.
    qputenv("BANDWISE_PASSWORD", "sun rise=1");
    // Options are given in both forms, with the value as the next argument and after an equals
    // sign. Plain name=value arguments become parameters and the options do not, as the comparison
    // of the whole map shows.
    const device::Runtime runtime =
        device::detectRuntime({"bandwise", "--tablet", "ios", "--language=zh-CN", "--size", "800x600",
                               "email=mei@example.com", "startingPoint=unit:1300,group:101"});
    EXPECT_EQ(runtime.version, "IOS 16,0,0,0");
    EXPECT_EQ(runtime.platform(), "IOS");
    EXPECT_EQ(runtime.language, "zh-CN");
    EXPECT_EQ(runtime.windowSize, QSize(800, 600));
    EXPECT_EQ(runtime.parameters, (QMap<QString, QString>{{"email", "mei@example.com"},
                                                          {"startingPoint", "unit:1300,group:101"},
                                                          {"password", "sun rise=1"}}));
    EXPECT_FALSE(qEnvironmentVariableIsSet("BANDWISE_PASSWORD")) << "children must not inherit it";

    // The first call removed the password, so this one must find no parameters. Running it with
    // the variable still set would fail.
    const device::Runtime plain = device::detectRuntime({"bandwise"});
    EXPECT_EQ(plain.version, "AND 13,0,0,0");
    EXPECT_EQ(plain.windowSize, QSize(1280, 800)) << "an Android tablet's screen";
    EXPECT_TRUE(plain.parameters.isEmpty());
    EXPECT_EQ(device::detectRuntime({"bandwise", "--tablet=ios"}).windowSize, QSize(1024, 768))
        << "an iPad's";
}

TEST(EmulatedTablet, WipesThePasswordFromTheEnvironmentThatTheProcessStartedWith)
{
    // setenv() cannot put a variable into the block that /proc shows, so a child starts with it there.
    constexpr char CHILD[] = "BANDWISE_TEST_PASSWORD_CHILD";
    // The test runs in two processes. The parent skips this branch and starts its own executable
    // again with the marker set; the child comes in here, does the checks and returns, so that it
    // does not start a child of its own.
    if (qEnvironmentVariableIsSet(CHILD)) {
        const device::Runtime runtime = device::detectRuntime({"bandwise"});
        EXPECT_EQ(runtime.parameters.value("password"), "moon set=2");
        QFile block("/proc/self/environ");
        ASSERT_TRUE(block.open(QIODevice::ReadOnly));
        // On Linux this file shows the block of memory the process began with, so removing the
        // variable from the environment list alone would leave the text here.
        const QByteArray environment = block.readAll();
        EXPECT_FALSE(environment.contains("moon set")) << "the password is still readable";
        // The name must be wiped along with the value.
        EXPECT_FALSE(environment.contains("BANDWISE_PASSWORD"));
        EXPECT_TRUE(environment.contains(CHILD)) << "the rest of the block is untouched";
        return;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BANDWISE_PASSWORD", "moon set=2");
    environment.insert(CHILD, "1");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The filter is built from the running test's own names, so the child runs this test alone and
    // renaming it needs no change here.
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    ASSERT_TRUE(child.waitForFinished());
    // A failed expectation in the child reaches the parent only as an exit code, so the child's
    // output is added to the message.
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}

#include "DeviceTest.moc"

#include "devserver/TestServer.h"
#include "platform/audio/Encoders.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/device/CredentialStore.h"
#include "tests/support/Paths.h"
#include "tests/support/Testing.h"
#include "tests/support/Tone.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

// Qt Multimedia, the MP3 codecs and the keychain are each loaded from a module of the application's own when
// they are first needed, and not at the start.
namespace {

const QStringList LOADED_ON_FIRST_USE{"libQt6Multimedia.so", "libmpg123.so", "libmp3lame.so",
                                      "libqt6keychain.so"};

QStringList loadedOnFirstUseIn(qint64 process)
{
    QFile maps(QString("/proc/%1/maps").arg(process));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = maps.readAll();
    QStringList found;
    for (const QString& library : LOADED_ON_FIRST_USE) {
        if (mapped.contains('/' + library))
            found << library;
    }
    return found;
}

/// A home folder whose config files point at `server`.
void configureFor(const devserver::TestServer& server, const QTemporaryDir& home)
{
    for (const QFileInfo& shipped : QDir(":/config").entryInfoList()) {
        QFile source(shipped.filePath());
        QFile copy(home.filePath(shipped.fileName()));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly));
        copy.write(source.readAll().replace("http://127.0.0.1:8642", server.url("").toUtf8()));
    }
}

/// The program, on a display of its own, signed in to a server of its own through a home folder whose config
/// files point at that server. `variables` are set, or removed where their value is null.
class RunningProgram {
public:
    RunningProgram(const QList<std::pair<QString, QString>>& variables, const QStringList& parameters = {})
    {
        configureFor(m_server, m_home);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] :
             QList<std::pair<QString, QString>>{{"HOME", m_home.path()},
                                                {"XDG_RUNTIME_DIR", m_home.path()},
                                                {"QT_QPA_PLATFORM", "offscreen"},
                                                {"QT_QUICK_BACKEND", "software"},
                                                {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}} +
                 variables) {
            if (value.isNull())
                environment.remove(name);
            else
                environment.insert(name, value);
        }
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        m_program.start(support::buildPath("bin/bandwise"),
                        QStringList{"--config-dir", m_home.path()} + parameters);
    }
    ~RunningProgram()
    {
        m_program.kill();
        m_program.waitForFinished();
    }

    QString file(const QString& name) const { return m_home.filePath(name); }
    qint64 processId() const { return m_program.processId(); }
    const QByteArray& output() const { return m_output; }

    /// Reads the log up to `line`; false when the program ended first.
    bool readUntil(const QByteArray& line)
    {
        EXPECT_TRUE(support::waitUntil([&] {
            m_output += m_program.readAll();
            return m_output.contains(line) || m_program.state() == QProcess::NotRunning;
        }));
        return m_output.contains(line);
    }

private:
    const devserver::TestServer m_server{devserver::TestServer::quickOptions(support::sourcePath("sample"))};
    const QTemporaryDir m_home;
    QProcess m_program;
    QByteArray m_output;
};

} // namespace

TEST(Modules, LeaveTheProgramUntilItsSignInScreenIsShown)
{
#ifdef BANDWISE_LINKED_MODULES
    GTEST_SKIP() << "This build links the modules into the program, as a tablet's does";
#endif
    RunningProgram program({});

    // The program's log says when it loads a module, in order with the rest of its log, so that no race
    // with the test can hide a module that the start loads. The record proxy sets up the microphone half a
    // second after the start, which is the media module's first use; a slow machine may come to it before
    // the sign-in screen.
    ASSERT_TRUE(program.readUntil("state_login")) << program.output().toStdString();
    const QByteArray start = program.output().left(program.output().indexOf("state_login"));
    const qsizetype microphone = start.indexOf("Setting up the microphone");
    EXPECT_FALSE(start.left(microphone < 0 ? start.size() : microphone).contains("Loaded the module"))
        << program.output().toStdString();
    EXPECT_FALSE(start.contains("Loaded the module bandwise-keychain")) << program.output().toStdString();

    // And the microphone's set-up does load the media module, so that the log above is one to trust.
    ASSERT_TRUE(program.readUntil("Loaded the module bandwise-media")) << program.output().toStdString();
    EXPECT_THAT(loadedOnFirstUseIn(program.processId()), testing::Contains("libQt6Multimedia.so"));
}

TEST(Modules, AreNotLoadedForASoundServerOrAKeyringThatNothingCouldReach)
{
#ifdef BANDWISE_LINKED_MODULES
    GTEST_SKIP() << "This build links the modules into the program, as a tablet's does";
#endif
    // Nothing names a sound server or a session bus, and neither has its socket in the runtime folder. A
    // remembered sign-in writes the password to the keyring, and the record proxy sets up the microphone.
    const QTemporaryDir elsewhere;
    QFile configuration(elsewhere.filePath("client.conf"));
    ASSERT_TRUE(configuration.open(QIODevice::WriteOnly));
    configuration.close();
    RunningProgram program({{"PULSE_SERVER", QString()},
                            {"PULSE_CLIENTCONFIG", configuration.fileName()},
                            {"BANDWISE_PASSWORD", "sunrise"}},
                           {"email=mei@example.com"});

    // The set-up says what came of it, after any module that it loaded.
    for (const QByteArray& line : {QByteArray("record_proxy can record"), QByteArray("HomeMediator"),
                                   QByteArray("The keyring is unavailable: there is no session bus")})
        ASSERT_TRUE(program.readUntil(line)) << line.toStdString() << "\n" << program.output().toStdString();
    EXPECT_FALSE(program.output().contains("Loaded the module")) << program.output().toStdString();
    EXPECT_THAT(loadedOnFirstUseIn(program.processId()), testing::IsEmpty());
}

TEST(Modules, AreLoadedWhenFirstUsed)
{
    support::allowWarning("The keyring is unavailable");
    support::allowWarning("pa_context_connect() failed");
    // A bus that the keychain library is given but that does not answer.
    const QByteArray busBefore = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    const qint64 self = QCoreApplication::applicationPid();

    // Encoded and decoded again, through the module, at the length that went in.
    const QList<float> mono = support::tone(0.5);
    QList<float> stereo;
    for (const float sample : mono)
        stereo << sample << sample;
    const QByteArray mp3 = audio::encodeMp3(audio::writeWav(stereo), [](int) { return true; });
    audio::Mp3Decoder decoder(mp3);
    EXPECT_NEAR(decoder.frameCount(), mono.size(), 2);
    QList<float> decoded(decoder.frameCount() * audio::CHANNELS);
    EXPECT_EQ(decoder.read(decoded), decoder.frameCount());
    EXPECT_NEAR(support::pitchOf(decoded), 440, 5);

    EXPECT_NE(audio::SystemSpeaker().open(), nullptr);

    device::KeychainCredentialStore store("BandwiseTest");
    QObject owner;
    bool answered = false;
    store.read("mei@example.com", &owner, [&](const std::optional<QString>&) { answered = true; });
    EXPECT_TRUE(support::waitUntil([&] { return answered; }));

    EXPECT_EQ(loadedOnFirstUseIn(self), LOADED_ON_FIRST_USE);
    qputenv("DBUS_SESSION_BUS_ADDRESS", busBefore);
}

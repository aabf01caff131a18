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

} // namespace

TEST(Modules, LeaveTheProgramUntilItsSignInScreenIsShown)
{
#ifdef BANDWISE_LINKED_MODULES
    GTEST_SKIP() << "This build links the modules into the program, as a tablet's does";
#endif
    const devserver::TestServer server(devserver::TestServer::quickOptions(support::sourcePath("sample")));
    const QTemporaryDir home;
    configureFor(server, home);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : {std::pair("HOME", home.path()),
                                      {"XDG_RUNTIME_DIR", home.path()},
                                      {"QT_QPA_PLATFORM", "offscreen"},
                                      {"QT_QUICK_BACKEND", "software"},
                                      {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}})
        environment.insert(name, value);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(support::buildPath("bin/bandwise"), {"--config-dir", home.path()});

    // The program's log says when it loads a module, in order with the rest of its log, so that no race
    // with the test can hide a module that the start loads. The record proxy sets up the microphone half a
    // second after the start, which is the media module's first use; a slow machine may come to it before
    // the sign-in screen.
    QByteArray output;
    const auto readUntil = [&](const QByteArray& line) {
        return support::waitUntil([&] {
            output += program.readAll();
            return output.contains(line) || program.state() == QProcess::NotRunning;
        });
    };
    ASSERT_TRUE(readUntil("state_login"));
    ASSERT_TRUE(output.contains("state_login")) << output.toStdString();
    const QByteArray start = output.left(output.indexOf("state_login"));
    const qsizetype microphone = start.indexOf("Setting up the microphone");
    EXPECT_FALSE(start.left(microphone < 0 ? start.size() : microphone).contains("Loaded the module"))
        << output.toStdString();
    EXPECT_FALSE(start.contains("Loaded the module bandwise-keychain")) << output.toStdString();

    // And the microphone's set-up does load the media module, so that the log above is one to trust.
    ASSERT_TRUE(readUntil("Loaded the module bandwise-media")) << output.toStdString();
    EXPECT_THAT(loadedOnFirstUseIn(program.processId()), testing::Contains("libQt6Multimedia.so"));
    program.kill();
    program.waitForFinished();
}

TEST(Modules, AreNotLoadedForASoundServerOrAKeyringThatNothingCouldReach)
{
#ifdef BANDWISE_LINKED_MODULES
    GTEST_SKIP() << "This build links the modules into the program, as a tablet's does";
#endif
    const devserver::TestServer server(devserver::TestServer::quickOptions(support::sourcePath("sample")));
    const QTemporaryDir home;
    configureFor(server, home);
    // Nothing names a sound server or a session bus, and neither has its socket in the runtime folder.
    QFile configuration(home.filePath("client.conf"));
    ASSERT_TRUE(configuration.open(QIODevice::WriteOnly));
    configuration.close();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("PULSE_SERVER");
    for (const auto& [name, value] : {std::pair("HOME", home.path()),
                                      {"XDG_RUNTIME_DIR", home.path()},
                                      {"PULSE_CLIENTCONFIG", configuration.fileName()},
                                      {"QT_QPA_PLATFORM", "offscreen"},
                                      {"QT_QUICK_BACKEND", "software"},
                                      {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                                      {"BANDWISE_PASSWORD", "sunrise"}})
        environment.insert(name, value);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    // A remembered sign-in writes the password to the keyring, and the record proxy sets up the microphone.
    program.start(support::buildPath("bin/bandwise"), {"--config-dir", home.path(), "email=mei@example.com"});

    QByteArray output;
    // The set-up says what came of it, after any module that it loaded.
    for (const QByteArray& line : {QByteArray("record_proxy can record"), QByteArray("HomeMediator"),
                                   QByteArray("The keyring is unavailable: there is no session bus")}) {
        ASSERT_TRUE(support::waitUntil([&] {
            output += program.readAll();
            return output.contains(line) || program.state() == QProcess::NotRunning;
        }));
        ASSERT_TRUE(output.contains(line)) << line.toStdString() << "\n" << output.toStdString();
    }
    EXPECT_FALSE(output.contains("Loaded the module")) << output.toStdString();
    EXPECT_THAT(loadedOnFirstUseIn(program.processId()), testing::IsEmpty());
    program.kill();
    program.waitForFinished();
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

/*
 * Compares media::soundServerMayAnswer() with the expected answer in six arrangements of
 * environment variables and files. A new ClientEnvironment for each case clears the variables,
 * points the runtime folder at a temporary one, and on destruction restores the process's own
 * values. The cases therefore do not depend on their order.
 */
#include "platform/media/Media.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The application asks Qt Multimedia for a sound device only where the sound server's client library could
// find a server; elsewhere neither is loaded.
namespace {

/// Sets the variables that the client library reads for one case, and puts back what they were.
class ClientEnvironment {
public:
    // Only these four are saved, cleared and restored, so a case that set another variable would
    // leak it into later tests.
    static constexpr const char* VARIABLES[] = {"PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_RUNTIME_PATH",
                                                "XDG_RUNTIME_DIR"};

    ClientEnvironment()
    {
        for (const char* name : VARIABLES) {
            // qgetenv gives an empty array for an unset variable as well as for an empty one, so
            // whether it was set is kept apart.
            m_before.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qunsetenv(name);
        }
        // A configuration that names nothing, so that this machine's own cannot answer for the case.
        qputenv("PULSE_CLIENTCONFIG", write("client.conf", "; default-server = unix:/elsewhere\n").toUtf8());
        qputenv("XDG_RUNTIME_DIR", m_folder.path().toUtf8());
    }
    ~ClientEnvironment()
    {
        for (const auto& [name, wasSet, value] : m_before) {
            if (wasSet)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }

    // Creates the folders within `name` first, so "pulse/native" works. The file is closed on
    // return, so its text is on disk before the caller uses the path.
    QString write(const QString& name, const QByteArray& text) const
    {
        const QString path = m_folder.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

private:
    struct Variable {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    QTemporaryDir m_folder;
    QList<Variable> m_before;
};

} // namespace

TEST(SoundServer, MayAnswerOnlyWhereTheClientLibraryWouldFindOne)
{
    // These paths lie outside the folders that ClientEnvironment redirects, so a server there
    // could turn the first case true.
    if (QFile::exists("/run/pulse/native") || QFile::exists("/var/run/pulse/native"))
        GTEST_SKIP() << "a sound server of the whole system runs here";

    const struct {
        const char* name;
        std::function<void(const ClientEnvironment&)> arrange;
        bool mayAnswer;
    } cases[] = {
        {"nothing gives a server", [](const ClientEnvironment&) {}, false},
        {"an address is given", [](const ClientEnvironment&) { qputenv("PULSE_SERVER", "unix:/nowhere"); },
         true},
        {"the configuration names one",
         [](const ClientEnvironment& environment) {
             // The line is indented and follows another setting, and still has to count, while the
             // one behind a semicolon in client.conf must not.
             qputenv("PULSE_CLIENTCONFIG",
                     environment.write("named.conf", "autospawn = no\n default-server = tcp:127.0.0.1\n")
                         .toUtf8());
         },
         true},
        {"the user's server has its socket",
         [](const ClientEnvironment& environment) { environment.write("pulse/native", {}); }, true},
        {"the server has its socket where it is told",
         [](const ClientEnvironment& environment) {
             // The variable takes the folder that holds the socket, not the socket's own path.
             qputenv("PULSE_RUNTIME_PATH",
                     QFileInfo(environment.write("elsewhere/native", {})).path().toUtf8());
         },
         true},
        {"there is no runtime folder to look in",
         [](const ClientEnvironment&) { qunsetenv("XDG_RUNTIME_DIR"); }, true},
    };
    for (const auto& testCase : cases) {
        const ClientEnvironment environment;
        testCase.arrange(environment);
        EXPECT_EQ(media::soundServerMayAnswer(), testCase.mayAnswer) << testCase.name;
    }
}

#include "bench/Display.h"
#include "bench/Figure.h"
#include "tests/support/AppTest.h"
#include "tests/support/Paths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

// The shipped program is measured from outside, under Xvfb, by the frames that Qt reports in its log.
namespace {

/// Each render loop logs a frame in its own words.
const QRegularExpression FRAME("[Ff]rame rendered");
/// On the window's own thread: the threaded loop has taken what the items show, to draw it next; the basic
/// loop has drawn it already.
const QRegularExpression FRAME_TAKEN("Frame prepared|(Frame rendered)");
/// The empty window's own word that its first frame is on the screen. Qt logs the render thread's first turn
/// as a frame rendered even though it skipped drawing, the window not being ready yet.
const QRegularExpression FIRST_FRAME_SHOWN("First frame shown");
/// Both programs show a window of the size of the tablet that the application plays by default, so that
/// neither draws or holds more pixels than the other.
const QString WINDOW_SIZE = "1280x800";
/// The picture of the probe window, which draws one of each of the kinds of item that every screen of the
/// application draws, and nothing of the application.
const QString PROBE_PICTURE = "sample/assets/en/testpracticekey_reading1.png";

/// A child process whose output is collected while this process goes on serving it.
class Program {
public:
    Program(const QString& path, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setProcessEnvironment(environment);
        m_process.start(path, arguments);
    }

    ~Program()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    /// Gives the output up to the next match of `pattern`, and drops both; `found` gets the match.
    QString await(const QRegularExpression& pattern, QRegularExpressionMatch* found = nullptr)
    {
        const QDeadlineTimer deadline(60s);
        QRegularExpressionMatch match;
        while (!(match = pattern.match(m_output += QString::fromLocal8Bit(m_process.readAll()))).hasMatch()) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                throw base::Error(m_process.program() + " never wrote " + pattern.pattern() + ":\n" +
                                  m_output);
            runUntilOutput(1s);
        }
        if (found)
            *found = match;
        return std::exchange(m_output, m_output.mid(match.capturedEnd())).first(match.capturedStart());
    }

    qsizetype framesDuring(std::chrono::milliseconds time)
    {
        for (const QDeadlineTimer end(time); !end.hasExpired();)
            runUntilOutput(std::chrono::milliseconds(end.remainingTime()));
        return (std::exchange(m_output, {}) + QString::fromLocal8Bit(m_process.readAll())).count(FRAME);
    }

    double residentPages() const
    {
        QFile statistics(QString("/proc/%1/statm").arg(m_process.processId()));
        statistics.open(QIODevice::ReadOnly);
        return statistics.readAll().split(' ').value(1).toDouble();
    }

    /// Resident kilobytes by what is mapped: a file by its name, or the kernel's name for the rest, such as
    /// "[heap]"; mappings without one are "[anonymous]", which holds the heaps of all threads but the first.
    QMap<QString, double> residentByMapping() const
    {
        QFile maps(QString("/proc/%1/smaps").arg(m_process.processId()));
        maps.open(QIODevice::ReadOnly | QIODevice::Text);
        QMap<QString, double> resident;
        QString mapping;
        for (QByteArray line; !(line = maps.readLine()).isEmpty();) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
                const QString name =
                    fields.size() > 5 ? QString::fromUtf8(line.mid(line.indexOf(fields[5])).trimmed()) : "";
                mapping = name.isEmpty() ? "[anonymous]" : name.section('/', -1);
            } else if (fields[0] == "Rss:") {
                resident[mapping] += fields.value(1).toDouble();
            }
        }
        return resident;
    }

private:
    void runUntilOutput(std::chrono::milliseconds limit)
    {
        QEventLoop loop;
        QObject::connect(&m_process, &QProcess::readyRead, &loop, &QEventLoop::quit);
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QProcess m_process;
    QString m_output;
};

/// A display, a server, and a home folder whose config files point at that server.
class Desk {
public:
    enum class Renderer { OpenGL, Software };

    explicit Desk(Renderer renderer = Renderer::OpenGL)
    {
        for (const QFileInfo& shipped : QDir(":/config").entryInfoList()) {
            QFile source(shipped.filePath());
            QFile copy(m_home.filePath(shipped.fileName()));
            if (source.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
                copy.write(source.readAll().replace("http://127.0.0.1:8642", m_server.url("").toUtf8()));
        }
        m_environment.insert("DISPLAY", m_display.name());
        m_environment.insert("HOME", m_home.path());
        m_environment.insert("XDG_RUNTIME_DIR", m_home.path());
        m_environment.insert("LC_ALL", "C.UTF-8");
        // Each program draws with the render loop that Qt chooses for it, as the application does.
        m_environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        if (renderer == Renderer::Software)
            m_environment.insert("QT_QUICK_BACKEND", "software");
    }

    /// Each of these returns once the first frame of that screen has been drawn.
    std::unique_ptr<Program> emptyWindow() const { return window({WINDOW_SIZE}); }
    std::unique_ptr<Program> probeWindow() const
    {
        return window({WINDOW_SIZE, support::sourcePath(PROBE_PICTURE)});
    }

    std::unique_ptr<Program> signInScreen() const
    {
        // The start-up reaches its state once the screen's mediator has made its skin.
        return application({}, m_environment, QRegularExpression("state_login"));
    }

    std::unique_ptr<Program> homeScreen() const
    {
        QProcessEnvironment environment = m_environment;
        environment.insert("BANDWISE_PASSWORD", support::RunningApp::PASSWORD);
        return application({QString("email=") + support::RunningApp::MEI}, environment,
                           QRegularExpression("HomeMediator"));
    }

private:
    std::unique_ptr<Program> window(const QStringList& arguments) const
    {
        auto window = std::make_unique<Program>(support::buildPath("bin/bandwise-empty-window"), arguments,
                                                m_environment);
        window->await(FIRST_FRAME_SHOWN);
        return window;
    }

    std::unique_ptr<Program> application(const QStringList& parameters,
                                         const QProcessEnvironment& environment,
                                         const QRegularExpression& shown) const
    {
        auto program = std::make_unique<Program>(
            support::buildPath("bin/bandwise"),
            QStringList{"--config-dir", m_home.path(), "--size", WINDOW_SIZE} + parameters, environment);
        program->await(shown);
        // A frame that was taken before the screen was made may still be drawing: the first one taken after
        // it shows the screen.
        QRegularExpressionMatch taken;
        program->await(FRAME_TAKEN, &taken);
        if (!taken.hasCaptured(1))
            program->await(FRAME);
        return program;
    }

    devserver::TestServer m_server{devserver::TestServer::quickOptions(support::sourcePath("sample"))};
    QTemporaryDir m_home;
    bench::Display m_display;
    QProcessEnvironment m_environment;
};

using Launch = std::unique_ptr<Program> (Desk::*)() const;

/// The coverage bars grow for two seconds.
constexpr auto SETTLING_TIME = 3s;

double startupOver(Launch baseline, Desk::Renderer renderer = Desk::Renderer::OpenGL)
{
    const Desk desk(renderer);
    const auto timeTo = [&](Launch launch) {
        std::unique_ptr<Program> program;
        return bench::timed([&] { program = (desk.*launch)(); });
    };
    return bench::medianRatio([&] { return timeTo(&Desk::signInScreen); }, [&] { return timeTo(baseline); });
}

const bench::Figure startup("startup", 1.15, [] { return startupOver(&Desk::probeWindow); });
const bench::Figure startupOverEmpty("startup-empty", bench::NO_TARGET,
                                     [] { return startupOver(&Desk::emptyWindow); });
const bench::Figure startupInSoftware("startup-software", bench::NO_TARGET, [] {
    return startupOver(&Desk::emptyWindow, Desk::Renderer::Software);
});

/// The mappings whose resident memory differs most between the two programs, largest first, where it helps to
/// know what a figure is made of.
void showLargestDifferences(const QMap<QString, double>& subject, const QMap<QString, double>& baseline)
{
    if (!qEnvironmentVariableIsSet("BANDWISE_BENCH_LOG"))
        return;
    QStringList names = subject.keys() + baseline.keys();
    names.removeDuplicates();
    const auto difference = [&](const QString& name) { return subject.value(name) - baseline.value(name); };
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return std::abs(difference(a)) > std::abs(difference(b));
    });
    std::fprintf(stderr, "  %-50s %10s %10s %10s\n", "resident kB in the last round", "subject", "baseline",
                 "difference");
    for (const QString& name : names.first(std::min<qsizetype>(names.size(), 16)))
        std::fprintf(stderr, "  %-50s %10.0f %10.0f %+10.0f\n", qPrintable(name.left(50)),
                     subject.value(name), baseline.value(name), difference(name));
}

double memoryOver(Launch baseline, Desk::Renderer renderer = Desk::Renderer::OpenGL)
{
    const Desk desk(renderer);
    const auto residentOn = [&](Launch launch, QMap<QString, double>& mappings) {
        const auto program = (desk.*launch)();
        program->framesDuring(SETTLING_TIME);
        mappings = program->residentByMapping();
        return program->residentPages();
    };
    QMap<QString, double> home;
    QMap<QString, double> window;
    const double ratio = bench::medianRatio([&] { return residentOn(&Desk::homeScreen, home); },
                                            [&] { return residentOn(baseline, window); }, 3);
    showLargestDifferences(home, window);
    return ratio;
}

const bench::Figure memory("memory", 1.15, [] { return memoryOver(&Desk::probeWindow); });
const bench::Figure memoryOverEmpty("memory-empty", bench::NO_TARGET,
                                    [] { return memoryOver(&Desk::emptyWindow); });
// Drawn in software, the home screen compiles no shaders; the context that the application shares with the
// web view still starts the graphics driver, which the empty window then does without.
const bench::Figure memoryInSoftware("memory-software", bench::NO_TARGET,
                                     [] { return memoryOver(&Desk::emptyWindow, Desk::Renderer::Software); });

const bench::Figure idle("idle", 0, [] {
    const Desk desk;
    const auto program = desk.homeScreen();
    if (program->framesDuring(SETTLING_TIME) == 0)
        throw base::Error("The frames of the growing bars were not seen, so no others would be");
    return static_cast<double>(program->framesDuring(1s));
});

} // namespace

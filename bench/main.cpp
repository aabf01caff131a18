#include "bench/Display.h"
#include "bench/Figure.h"
#include "platform/ui/SharedContext.h"
#include "tests/support/Environment.h"

#include <QGuiApplication>
#include <QProcess>

#include <cstdio>
#include <optional>

namespace {

constexpr char DISPLAY_VARIABLE[] = "BANDWISE_TEST_DISPLAY";

/// How the program ends: the highest of these that happened.
enum Outcome { MET = 0, MISSED = 1, UNKNOWN_NAME = 2, BROKEN = 3 };

void showOnlyWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if ((type != QtDebugMsg && type != QtInfoMsg) || qEnvironmentVariableIsSet("BANDWISE_BENCH_LOG"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

bench::Figure::Renderer ownRenderer()
{
    return qEnvironmentVariableIsSet(DISPLAY_VARIABLE) ? bench::Figure::Renderer::OpenGL
                                                       : bench::Figure::Renderer::Software;
}

/// A figure that draws otherwise than this process is measured by a copy of this program that draws so: with
/// OpenGL on a display of its own, or in software off the screen. Its line goes to the output as it stands.
Outcome measureElsewhere(const bench::Figure& figure)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString program = QCoreApplication::applicationFilePath();
    std::optional<bench::Display> display;
    if (figure.renderer == bench::Figure::Renderer::OpenGL) {
        display.emplace();
        environment.insert("DISPLAY", display->name());
        environment.insert(DISPLAY_VARIABLE, "1");
        // What this process chose for itself is not passed on.
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("QT_QUICK_BACKEND");
    } else {
        environment.remove(DISPLAY_VARIABLE);
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {figure.name});
    child.waitForFinished(-1);
    std::fputs(child.readAllStandardOutput().constData(), stdout);
    std::fflush(stdout);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() > MISSED)
        return BROKEN;
    return Outcome(child.exitCode());
}

Outcome measureHere(const bench::Figure& figure)
{
    const double value = figure.measure();
    const bool met = value <= figure.target;
    const QString target = figure.target == bench::NO_TARGET ? QString("(no target, for comparison)")
                                                             : QString("(target <= %1)").arg(figure.target);
    std::printf("%s %.3g %s%s\n", qPrintable(figure.name), value, qPrintable(target), met ? "" : " MISSED");
    std::fflush(stdout);
    return met ? MET : MISSED;
}

} // namespace

int main(int argc, char* argv[])
try {
    const support::Environment environment;
    // A window on a display of its own draws with the render loop that Qt chooses, as the application's does.
    if (qEnvironmentVariableIsSet(DISPLAY_VARIABLE))
        qunsetenv("QSG_RENDER_LOOP");
    const QGuiApplication application(argc, argv);
    // As the application does, for the web view.
    const ui::SharedContext sharedContext;
    qInstallMessageHandler(showOnlyWarnings);

    const QStringList wanted = QGuiApplication::arguments().mid(1);
    QStringList unknown = wanted;
    Outcome outcome = MET;
    for (const bench::Figure* figure : bench::Figure::all()) {
        if (!wanted.isEmpty() && !unknown.removeAll(figure->name))
            continue;
        const bool drawsHere =
            figure->renderer == bench::Figure::Renderer::Any || figure->renderer == ownRenderer();
        outcome = std::max(outcome, drawsHere ? measureHere(*figure) : measureElsewhere(*figure));
    }
    if (!unknown.isEmpty()) {
        std::fprintf(stderr, "There is no figure named %s\n", qPrintable(unknown.join(", ")));
        outcome = std::max(outcome, UNKNOWN_NAME);
    }
    return outcome;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return BROKEN;
}

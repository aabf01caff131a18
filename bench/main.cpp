#include "bench/Figure.h"
#include "tests/support/Environment.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

void showOnlyWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
try {
    const support::Environment environment;
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(showOnlyWarnings);

    const QStringList wanted = QGuiApplication::arguments().mid(1);
    QStringList unknown = wanted;
    for (const bench::Figure* figure : bench::Figure::all()) {
        if (wanted.isEmpty() || unknown.removeAll(figure->name)) {
            std::printf("%s %.3g (target <= %g)\n", qPrintable(figure->name), figure->measure(),
                        figure->target);
            std::fflush(stdout);
        }
    }
    if (!unknown.isEmpty())
        std::fprintf(stderr, "There is no figure named %s\n", qPrintable(unknown.join(", ")));
    return unknown.isEmpty() ? 0 : 2;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}

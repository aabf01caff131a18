/*
 * Collects Qt's log for each test, fails tests that cause unexpected warnings, and runs the event
 * loop for code that has to wait. Messages arrive in `collect`, which fills the shared log;
 * LogWatcher clears it as a test starts and judges it as the test ends. The waiting functions poll
 * in real time. The memory helpers read Linux's /proc files.
 */
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QRectF>
#include <QTimer>

#include <iostream>

QT_BEGIN_NAMESPACE

#define PRINT_WITH_QDEBUG(Type)                                                                              \
    void PrintTo(const Type& value, std::ostream* out)                                                       \
    {                                                                                                        \
        *out << QDebug::toString(value).toStdString();                                                       \
    }

PRINT_WITH_QDEBUG(QString)
PRINT_WITH_QDEBUG(QByteArray)
PRINT_WITH_QDEBUG(QDateTime)
PRINT_WITH_QDEBUG(QPointF)
PRINT_WITH_QDEBUG(QRectF)

QT_END_NAMESPACE

namespace support {

namespace {

constexpr auto PATIENCE = 60s;
constexpr qsizetype LINES_SHOWN_ON_FAILURE = 60;

// Shared by the whole process. The mutex is there because Qt may call the message handler from any
// thread.
struct Log {
    QMutex mutex;
    QStringList lines;
    QStringList warnings;
    QStringList allowed;
};

Log& theLog()
{
    static auto* log = new Log; // Qt still logs while statics are destroyed.
    return *log;
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Indexed by QtMsgType, so the order must follow that enum: QtCriticalMsg is 2 and gives
    // "ERROR".
    constexpr const char* levels[] = {"DEBUG", "WARN", "ERROR", "FATAL", "INFO"};
    const QString category = context.category;
    const QString line = levels[type] + (' ' + category + ' ' + message);
    // Qt aborts after a fatal message, so the end of the test would never come to print it.
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("BANDWISE_TEST_LOG"))
        std::cerr << line.toStdString() << std::endl;

    const bool isOurs = category.startsWith("com.") || category.startsWith("AnswerableBehaviour");
    const bool isWarning = type == QtWarningMsg || type == QtCriticalMsg;
    const QMutexLocker lock(&theLog().mutex);
    theLog().lines.append(line);
    // The application's own warnings are logged but do not fail a test, except those in the
    // category for uncaught errors.
    if (isWarning && (!isOurs || category == base::UNCAUGHT_CATEGORY))
        theLog().warnings.append(line);
}

class LogWatcher : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        theLog().lines.clear();
        theLog().warnings.clear();
        theLog().allowed.clear();
    }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        // Events still waiting may log warnings too, so they run before the log is judged.
        processEvents();
        const Log& log = theLog();
        QStringList warnings = log.warnings;
        warnings.removeDuplicates();
        for (const QString& warning : warnings) {
            const auto isPart = [&](const QString& part) { return warning.contains(part); };
            // Allowed texts are compared only now, so a test may call allowWarning before or after
            // the warning appears.
            if (std::none_of(log.allowed.begin(), log.allowed.end(), isPart))
                ADD_FAILURE() << "Unexpected: " << warning.toStdString();
        }
        // The failures added above count here as well, so an unexpected warning also prints the
        // log. Of 100 lines the last 60 are shown; of 20, all.
        if (test.result()->Failed()) {
            const auto last =
                log.lines.mid(std::max<qsizetype>(0, log.lines.size() - LINES_SHOWN_ON_FAILURE));
            std::cerr << "The end of the log:\n" << last.join('\n').toStdString() << std::endl;
        }
    }
};

} // namespace

const QStringList& loggedLines()
{
    return theLog().lines;
}

bool wasLogged(const QString& part)
{
    return !loggedLines().filter(part).isEmpty();
}

void allowWarning(const QString& part)
{
    theLog().allowed.append(part);
}

void processEvents()
{
    // Handlers post further events; a few rounds reach the end of any ordinary chain.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions alone when they were posted outside a running
        // event loop, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(PATIENCE);
    QTimer wakeUp; // For conditions that change without an event.
    wakeUp.start(5ms);
    for (processEvents(); !condition(); processEvents()) {
        if (deadline.hasExpired())
            return false;
        // This blocks until some event arrives. The timer guarantees one every few milliseconds,
        // so the condition and the deadline are looked at again even when nothing else happens.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

QString errorOf(const std::function<void()>& action)
{
    // Only base::Error is caught; any other exception passes through to the caller.
    try {
        action();
    } catch (const base::Error& error) {
        return error.message();
    }
    return {};
}

namespace {

/// A line of /proc/self/status, such as "VmHWM", in bytes.
qsizetype memoryStatus(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon keeps a field from matching a longer name. From "VmHWM: 2048 kB" the number
        // 2048 is taken and multiplied by 1024, giving 2097152 bytes.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').at(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

qsizetype peakMemoryGrowth(const std::function<void()>& action)
{
    QFile peak("/proc/self/clear_refs");
    // Writing 5 makes Linux reset the process's peak to its present resident size, so earlier
    // peaks do not count.
    if (!peak.open(QIODevice::WriteOnly) || peak.write("5") != 1)
        ADD_FAILURE() << "the peak of resident memory cannot be reset here";
    // QFile buffers the write, so closing is what hands it to the kernel before the action runs.
    peak.close();
    const qsizetype before = memoryStatus("VmRSS");
    action();
    // The peak counts even if the memory has been freed again: from 100 MB, a rise to 130 MB and
    // back gives 30 MB.
    return memoryStatus("VmHWM") - before;
}

void installLogWatcher()
{
    qInstallMessageHandler(collect);
    // GoogleTest takes ownership of the listener. It calls listeners in reverse order at a test's
    // end, so this one adds its failures before the result is printed.
    testing::UnitTest::GetInstance()->listeners().Append(new LogWatcher);
}

} // namespace support

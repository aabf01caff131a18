#pragma once

#include "platform/base/Error.h"

#include <QDebug>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

// Lets GoogleTest show these values.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& value, std::ostream* out);
void PrintTo(const QByteArray& value, std::ostream* out);
void PrintTo(const QDateTime& value, std::ostream* out);
void PrintTo(const QPointF& value, std::ostream* out);
void PrintTo(const QRectF& value, std::ostream* out);
QT_END_NAMESPACE

namespace support {

/// Everything logged since the running test began, one "LEVEL category message" for each entry.
/// A failing test prints it; set BANDWISE_TEST_LOG=1 to see it as it is written.
const QStringList& loggedLines();
bool wasLogged(const QString& part);

/// A warning of Qt or QML, or an uncaught error, fails the running test unless it contains an allowed text.
void allowWarning(const QString& part);

/// Runs everything that the event loop has waiting, deferred deletions included. No time passes.
void processEvents();

/// Runs the event loop until `condition` holds; false when it still does not after a generous real time.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// The message of the `base::Error` that `action` throws; empty when it throws none.
QString errorOf(const std::function<void()>& action);

/// How far `action` takes the process's resident memory above what it held before, in bytes.
qsizetype peakMemoryGrowth(const std::function<void()>& action);

/// Starts collecting the log and watching for warnings; for the test program's `main`.
void installLogWatcher();

} // namespace support

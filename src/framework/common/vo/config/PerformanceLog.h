#pragma once

#include <QString>

namespace common {

/// How long a task took, or when it started. Times are milliseconds since 1970, and 0 when not given.
struct PerformanceLog {
    static constexpr char APP_LOADED[] = "app_loaded";

    /// -1 unless both times are given.
    qint64 timeTaken() const { return startTime > 0 && endTime > 0 ? endTime - startTime : -1; }

    QString task;
    /// Without one, the task starts when the record is sent.
    qint64 startTime = 0;
    qint64 endTime = 0;
    QString IP;
    QString data;
};

} // namespace common

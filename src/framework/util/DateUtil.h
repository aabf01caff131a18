#pragma once

#include <QDateTime>

#include <optional>

/// Dates are in local time. A date left out of `dateAdd` or `dateDiff` is now, by the device's clock.
///
/// The units of `dateAdd` and `dateDiff` are fixed lengths, not calendar ones: "s", "m", "h", "d", "w",
/// "M" (30.44 days) and "y" (365.24 days). Any other unit is a millisecond.
namespace util::DateUtil {

/// Month names are English.
QString formatDate(const QDateTime& date, const QString& pattern);

/// The server's form, "yyyy-MM-dd HH:mm:ss"; null for an invalid date.
QString dateToAnsiString(const QDateTime& date);
/// The time, its seconds and all padding are optional. Invalid when the text is no date.
QDateTime ansiStringToDate(const QString& text);
QString formatAnsiString(const QString& text, const QString& pattern);

QDateTime dateAdd(const std::optional<QDateTime>& date, const QString& unit = "s", int count = 1);
/// To the nearest whole unit, halves up.
qint64 dateDiff(const std::optional<QDateTime>& from, const std::optional<QDateTime>& to,
                const QString& unit = "s");

/// A clock text. Without hours the minutes still wrap at 60.
QString secondsToHMS(double seconds, bool showHours, bool padMinutes = true, const QString& separator = ":");
/// A player's clock: whole minutes, which do not wrap, and two-digit seconds, as in "62:05".
QString minutesAndSeconds(double seconds);

} // namespace util::DateUtil

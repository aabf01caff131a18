/*
 * Formats, parses and calculates with dates, and turns seconds into clock texts. Arithmetic goes
 * through a table of unit lengths in milliseconds, and a missing date is replaced by the time of
 * the device's scheduler.
 */
#include "framework/util/DateUtil.h"

#include "framework/util/StringUtils.h"
#include "platform/base/Numbers.h"
#include "platform/mvc/Facade.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace util::DateUtil {

namespace {

// Case matters: "m" is a minute and "M" a month.
qint64 millisecondsIn(const QString& unit)
{
    static const QHash<QString, qint64> lengths{
        {"s", 1'000},       {"m", 60'000},        {"h", 3'600'000},      {"d", 86'400'000},
        {"w", 604'800'000}, {"M", 2'629'744'000}, {"y", 31'556'926'000},
    };
    return lengths.value(unit, 1);
}

QDateTime now()
{
    return mvc::Facade::instance().device().scheduler->now();
}

QString twoDigits(qint64 number)
{
    return StringUtils::padLeft(QString::number(number), "0", 2);
}

} // namespace

QString formatDate(const QDateTime& date, const QString& pattern)
{
    return QLocale::c().toString(date.toLocalTime(), pattern);
}

QString dateToAnsiString(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    // The zero instant has a fixed text in every time zone; formatted as local time it would read
    // 01:00:00 one hour east of UTC.
    return date.toMSecsSinceEpoch() == 0 ? "1970-01-01 00:00:00" : formatDate(date, "yyyy-MM-dd HH:mm:ss");
}

QDateTime ansiStringToDate(const QString& text)
{
    static const QRegularExpression form(
        R"(\A(\d{4})[-/](\d\d?)[-/](\d\d?)(?: +(\d\d?):(\d\d?)(?::(\d\d?))?)?\z)");
    const auto match = form.match(text.trimmed());
    // A group that did not take part is captured as empty text and becomes 0, so "2024/3/5" is
    // midnight and "2024/3/5 7:05" has 0 seconds. Values out of range, such as 30 February or
    // 25:00, match the pattern but fail the validity checks below.
    const auto field = [&](int index) { return match.captured(index).toInt(); };
    const QDate day(field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6));
    return day.isValid() && time.isValid() ? QDateTime(day, time) : QDateTime();
}

QString formatAnsiString(const QString& text, const QString& pattern)
{
    return formatDate(ansiStringToDate(text), pattern);
}

QDateTime dateAdd(const std::optional<QDateTime>& date, const QString& unit, int count)
{
    // The product is 64 bits wide, and a negative count goes back in time. One "M" after midnight
    // on 1 January is 10:29:04 on 31 January.
    return (date ? *date : now()).addMSecs(count * millisecondsIn(unit));
}

qint64 dateDiff(const std::optional<QDateTime>& from, const std::optional<QDateTime>& to, const QString& unit)
{
    // Read once, so that two missing dates are the same instant.
    const QDateTime present = from && to ? QDateTime() : now();
    const qint64 difference = from.value_or(present).msecsTo(to.value_or(present));
    // The result is positive when `to` is the later date: 90 seconds in "m" are 1.5 and give 2.
    return static_cast<qint64>(base::roundHalfUp(static_cast<double>(difference) / millisecondsIn(unit)));
}

QString secondsToHMS(double seconds, bool showHours, bool padMinutes, const QString& separator)
{
    // Fractions are cut off. 3725.9 seconds give "01:02:05" with hours and "02:05" without them.
    const auto whole = static_cast<qint64>(seconds);
    const qint64 minutes = whole / 60 % 60;

    QStringList parts{padMinutes ? twoDigits(minutes) : QString::number(minutes), twoDigits(whole % 60)};
    if (showHours)
        parts.prepend(twoDigits(whole / 3600));
    return parts.join(separator.isEmpty() ? ":" : separator);
}

QString minutesAndSeconds(double seconds)
{
    const auto whole = static_cast<qint64>(std::floor(seconds));
    return QString::number(whole / 60) + ':' + twoDigits(whole % 60);
}

} // namespace util::DateUtil

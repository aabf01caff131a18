/*
 * Reads, rounds and writes numbers, with not-a-number standing for unreadable text until `toInt`
 * makes it 0.
 */
#include "platform/base/Numbers.h"

#include <QLocale>

#include <cmath>

namespace base {

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

int roundToInt(double value)
{
    return toInt(roundHalfUp(value));
}

double toNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;

    bool ok = false;
    const double value = trimmed.startsWith("0x", Qt::CaseInsensitive)
                             ? static_cast<double>(trimmed.toULongLong(&ok, 16))
                             : trimmed.toDouble(&ok);
    return ok && std::isfinite(value) ? value : qQNaN();
}

int toInt(double value)
{
    // Two to the 32nd: the remainder fits a `qint64`, and the narrowing cast then wraps, so
    // 3000000000 gives -1294967296 and 4294967297 gives 1.
    constexpr double range = 4294967296.0;
    return std::isfinite(value) ? static_cast<int>(static_cast<qint64>(std::fmod(value, range))) : 0;
}

int toInt(const QString& text)
{
    return toInt(toNumber(text));
}

QString numberToString(double value)
{
    if (std::isnan(value))
        return "NaN";
    // Catches negative zero too, which would otherwise be written as "-0".
    if (value == 0)
        return "0";
    return QString::number(value, std::abs(value) < 1e21 ? 'f' : 'g', QLocale::FloatingPointShortest);
}

} // namespace base

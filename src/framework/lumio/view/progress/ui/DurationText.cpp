/*
 * Turns a time in seconds into words, rounded to whole minutes below an hour and split into hours
 * and minutes from there.
 */
#include "framework/lumio/view/progress/ui/DurationText.h"

#include "platform/base/Numbers.h"

namespace lumio {

namespace {

QString pluralUnits(int count, const QString& unit)
{
    if (count == 0)
        return {};
    return QString::number(count) + ' ' + (count == 1 ? unit : unit + 's');
}

} // namespace

QString displayDuration(int seconds)
{
    if (seconds == 0)
        return "---";
    const int minutes = base::roundToInt(seconds / 60.0);
    if (minutes < 1)
        return '<' + pluralUnits(1, "min");
    if (minutes < 60)
        return pluralUnits(minutes, "min");
    const int wholeMinutes = seconds / 60;
    // A part that is 0 is empty, and trimming drops its space: 3600 seconds gives "1 hr".
    return (pluralUnits(wholeMinutes / 60, "hr") + ' ' + pluralUnits(wholeMinutes % 60, "min")).trimmed();
}

} // namespace lumio

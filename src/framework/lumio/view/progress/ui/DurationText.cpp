#include "framework/lumio/view/progress/ui/DurationText.h"

#include "platform/base/Numbers.h"

namespace lumio {

namespace {

QString countText(int count, const QString& unit, const std::function<QString(const QString&)>& word)
{
    if (count == 0)
        return {};
    return QString::number(count) + ' ' + word(count == 1 ? unit + "Unit" : unit + "sUnit");
}

} // namespace

QString durationText(int seconds, const std::function<QString(const QString&)>& word)
{
    if (seconds == 0)
        return "---";
    const int minutes = base::roundToInt(seconds / 60.0);
    if (minutes < 1)
        return '<' + countText(1, "min", word);
    if (minutes < 60)
        return countText(minutes, "min", word);
    const int wholeMinutes = seconds / 60;
    return (countText(wholeMinutes / 60, "hr", word) + ' ' + countText(wholeMinutes % 60, "min", word))
        .trimmed();
}

} // namespace lumio

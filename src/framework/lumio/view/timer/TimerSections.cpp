#include "framework/lumio/view/timer/TimerSections.h"

#include "platform/base/Numbers.h"

namespace lumio {

TimerSections::TimerSections(const QStringList& lengths)
{
    double sum = 0;
    for (const QString& text : lengths.mid(0, MOST_SECTIONS)) {
        const double length = base::toNumber(text);
        sum += length >= 0 ? length : qQNaN();
        m_fractions.append(sum);
    }
    m_defaultTotal = std::max(0, base::roundToInt(sum));
    for (double& fraction : m_fractions)
        fraction = m_defaultTotal > 0 ? fraction / sum : 1;
    scaleTo(m_defaultTotal);
}

void TimerSections::scaleTo(int total)
{
    m_ends.clear();
    for (const double fraction : std::as_const(m_fractions))
        m_ends.append(base::roundToInt(fraction * total));
}

void TimerSections::moveEnd(int section, double seconds)
{
    if (section >= 0 && section + 1 < count())
        m_ends[section] = std::clamp(base::roundToInt(seconds), start(section), end(section + 1));
}

} // namespace lumio

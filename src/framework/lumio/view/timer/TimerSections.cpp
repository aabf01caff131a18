/*
 * Turns a list of section lengths into running shares of their sum, from which scaleTo derives
 * whole-second ends for a given total. A boundary shifted by moveEnd lasts until the next scaling.
 */
#include "framework/lumio/view/timer/TimerSections.h"

#include "platform/base/Numbers.h"

#include <cmath>

namespace lumio {

TimerSections::TimerSections(const QStringList& lengths)
{
    double sum = 0;
    for (const QString& text : lengths.mid(0, MOST_SECTIONS)) {
        sum += base::toNumber(text);
        m_fractions.append(sum);
    }
    m_sum = std::isnan(sum) ? 0 : sum;
    m_defaultTotal = std::max(0, base::roundToInt(m_sum));
    // A section shorter than nothing takes none of the row.
    double before = 0;
    for (double& fraction : m_fractions) {
        // Lengths of 60, 30 and 30 give 0.5, 0.75 and 1. A sum that rounds to 0 or less gives 1
        // throughout.
        fraction = m_defaultTotal > 0 ? std::clamp(fraction / sum, before, 1.0) : 1;
        before = fraction;
    }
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

#pragma once

#include <QList>
#include <QStringList>

namespace lumio {

/// How a timer's total is divided into one to three sections. All times are whole seconds.
class TimerSections {
public:
    static constexpr int MOST_SECTIONS = 3;

    TimerSections() = default;
    /// A length that is no number gives a total of 0.
    explicit TimerSections(const QStringList& lengths);

    /// The lengths add up to 0 or more.
    bool isValid() const { return m_sum >= 0; }

    int count() const { return static_cast<int>(m_fractions.size()); }
    int total() const { return m_ends.isEmpty() ? 0 : m_ends.last(); }
    int defaultTotal() const { return m_defaultTotal; }
    /// Divides `total` in the proportions of the list, undoing any moved boundary.
    void scaleTo(int total);

    /// A section that does not exist starts and ends at the total.
    int end(int section) const { return m_ends.value(section, total()); }
    int start(int section) const { return section == 0 ? 0 : end(section - 1); }
    int length(int section) const { return end(section) - start(section); }
    /// Keeps the boundary between its neighbours. The last section's end cannot be moved.
    void moveEnd(int section, double seconds);

private:
    QList<double> m_fractions;
    QList<int> m_ends;
    int m_defaultTotal = 0;
    double m_sum = 0;
};

} // namespace lumio

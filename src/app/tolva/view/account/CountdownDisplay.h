#pragma once

#include "platform/device/Scheduler.h"
#include "platform/ui/SkinnableComponent.h"

#include <QDateTime>

namespace tolva {

/// Counts down the whole days, hours, minutes and seconds to `targetDate` while it is on the stage. Days are
/// spans of 24 hours, whatever the clocks do in between. Without a target, or once it has passed, every
/// field shows "--".
class CountdownDisplay : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime targetDate READ targetDate WRITE setTargetDate)
    Q_PROPERTY(QString daysText MEMBER m_daysText NOTIFY refreshed)
    Q_PROPERTY(QString hoursText MEMBER m_hoursText NOTIFY refreshed)
    Q_PROPERTY(QString minutesText MEMBER m_minutesText NOTIFY refreshed)
    Q_PROPERTY(QString secondsText MEMBER m_secondsText NOTIFY refreshed)

public:
    /// Often enough that the seconds never seem to stall.
    static constexpr device::Milliseconds REFRESH_PERIOD{100};

    const QDateTime& targetDate() const { return m_targetDate; }
    /// Shown at once while on the stage.
    void setTargetDate(const QDateTime& date);
    void refresh();

signals:
    void refreshed();

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    QDateTime m_targetDate;
    QString m_daysText = "0";
    QString m_hoursText = "0";
    QString m_minutesText = "0";
    QString m_secondsText = "-";
    device::Timer m_timer;
};

} // namespace tolva

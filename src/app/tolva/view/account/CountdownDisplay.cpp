/*
 * Rewrites the four texts from the time left on a repeating timer that runs only between joining
 * and leaving the stage. A target set off the stage is just stored, and shows on joining.
 */
#include "app/tolva/view/account/CountdownDisplay.h"

#include "platform/device/Device.h"

namespace tolva {

namespace {

QString twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, '0');
}

} // namespace

void CountdownDisplay::onAddedToStage()
{
    refresh();
    m_timer.startRepeating(*device().scheduler, REFRESH_PERIOD, [this] { refresh(); });
}

void CountdownDisplay::onRemovedFromStage()
{
    m_timer.stop();
}

void CountdownDisplay::setTargetDate(const QDateTime& date)
{
    m_targetDate = date;
    if (isOnStage())
        refresh();
}

void CountdownDisplay::refresh()
{
    const qint64 remaining = m_targetDate.isValid() ? device().scheduler->now().msecsTo(m_targetDate) : -1;
    // Exactly 0 still counts as time left and shows "00" throughout.
    if (remaining < 0) {
        m_daysText = m_hoursText = m_minutesText = m_secondsText = "--";
    } else {
        // For example, 183845 seconds give "02", "03", "04" and "05"; 120 days keep all three
        // digits.
        const qint64 seconds = remaining / 1000;
        m_daysText = twoDigits(seconds / 86400);
        m_hoursText = twoDigits(seconds / 3600 % 24);
        m_minutesText = twoDigits(seconds / 60 % 60);
        m_secondsText = twoDigits(seconds % 60);
    }
    emit refreshed();
}

} // namespace tolva

#include "platform/device/Scheduler.h"

#include "platform/base/Error.h"

#include <QPointer>
#include <QTimer>

#include <limits>

namespace device {

void SystemScheduler::after(Milliseconds delay, QObject* owner, Task task)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, task = std::move(task)] {
        // The task may destroy the owner, which must not take the timer down while it is emitting.
        timer->setParent(nullptr);
        timer->deleteLater();
        base::guarded(task);
    });
    timer->start(std::clamp(delay, Milliseconds(0), Milliseconds(std::numeric_limits<int>::max())));
}

void Timer::startOnce(Scheduler& scheduler, Milliseconds delay, Task task)
{
    m_run = std::make_unique<QObject>();
    scheduler.after(delay, m_run.get(), [this, task = std::move(task)] {
        stop();
        task();
    });
}

void Timer::startRepeating(Scheduler& scheduler, Milliseconds period, Task task)
{
    m_run = std::make_unique<QObject>();
    period = std::max(period, Milliseconds(1));
    scheduleTick(scheduler, scheduler.uptime() + period, period, std::move(task));
}

void Timer::scheduleTick(Scheduler& scheduler, Milliseconds due, Milliseconds period, Task task)
{
    scheduler.after(due - scheduler.uptime(), m_run.get(), [this, &scheduler, due, period, task] {
        // Ticks missed while the device slept are dropped, not delivered in a burst.
        const auto missed = std::max(scheduler.uptime() - due, Milliseconds(0)) / period;
        scheduleTick(scheduler, due + (missed + 1) * period, period, task);
        task();
    });
}

} // namespace device

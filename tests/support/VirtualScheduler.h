#pragma once

#include "platform/device/Scheduler.h"

#include <QPointer>

#include <map>

namespace support {

/// Time that passes only when a test says so. It also drives animations and QML timers.
class VirtualScheduler final : public device::Scheduler {
public:
    VirtualScheduler();
    ~VirtualScheduler() override;

    QDateTime now() const override { return m_start.addMSecs(m_uptime.count()); }
    device::Milliseconds uptime() const override { return m_uptime; }
    void after(device::Milliseconds delay, QObject* owner, device::Task task) override;

    /// Sets the wall clock, which starts at 10:00 on 3 March 2025.
    void setNow(const QDateTime& now) { m_start = now.addMSecs(-m_uptime.count()); }

    /// Lets `duration` pass, running each task at its time and the event loop in between.
    void advance(device::Milliseconds duration);

private:
    class Animations;
    struct Pending {
        QPointer<QObject> owner;
        device::Task task;
    };

    void runDueTasks();

    QDateTime m_start{{2025, 3, 3}, {10, 0}};
    device::Milliseconds m_uptime{0};
    std::multimap<device::Milliseconds, Pending> m_pending;
    std::shared_ptr<Animations> m_animations;
};

} // namespace support

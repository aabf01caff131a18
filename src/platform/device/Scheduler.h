#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace device {

using Milliseconds = std::chrono::milliseconds;
using Task = std::function<void()>;

/// The clock and everything that happens later. Nothing else uses `QTimer` or reads the system's time,
/// so that tests can run in virtual time.
class Scheduler {
public:
    static constexpr Milliseconds FRAME{16};

    virtual ~Scheduler() = default;

    /// The wall clock, in local time.
    virtual QDateTime now() const = 0;
    /// Never jumps; for measuring how long something took.
    virtual Milliseconds uptime() const = 0;

    /// Runs `task` once, unless `owner` is destroyed first. What it throws is logged.
    virtual void after(Milliseconds delay, QObject* owner, Task task) = 0;

    void nextFrame(QObject* owner, Task task) { after(FRAME, owner, std::move(task)); }
};

class SystemScheduler final : public Scheduler {
public:
    SystemScheduler() { m_uptime.start(); }

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Milliseconds uptime() const override { return Milliseconds(m_uptime.elapsed()); }
    void after(Milliseconds delay, QObject* owner, Task task) override;

private:
    QElapsedTimer m_uptime;
};

/// A timer that can be stopped and restarted, also from its own task. It stops when it is destroyed.
class Timer {
public:
    void startOnce(Scheduler& scheduler, Milliseconds delay, Task task);
    /// Ticks do not drift: a late one shortens the wait for the next.
    void startRepeating(Scheduler& scheduler, Milliseconds period, Task task);
    void stop() { m_run.reset(); }
    bool isRunning() const { return m_run != nullptr; }

private:
    void scheduleTick(Scheduler& scheduler, Milliseconds due, Milliseconds period, Task task);

    std::unique_ptr<QObject> m_run;
};

} // namespace device

#include "tests/support/VirtualScheduler.h"

#include "tests/support/Testing.h"

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace support {

/// Qt takes one animation driver at a time, so schedulers that exist together share it.
class VirtualScheduler::Animations final : public QAnimationDriver {
public:
    static std::shared_ptr<Animations> acquire()
    {
        static std::weak_ptr<Animations> current;
        auto animations = current.lock();
        if (!animations)
            current = animations = std::make_shared<Animations>();
        return animations;
    }

    Animations()
    {
        install();
        // Without a running animation Qt would time pauses and QML timers by the real clock.
        m_endless.setStartValue(0);
        m_endless.setEndValue(0);
        m_endless.setLoopCount(-1);
        m_endless.start();
        processEvents();
    }

    ~Animations() override
    {
        m_endless.stop();
        processEvents();
    }

    qint64 elapsed() const override { return m_elapsed; }

    void step(device::Milliseconds duration)
    {
        m_elapsed += duration.count();
        advance();
    }

private:
    QVariantAnimation m_endless;
    qint64 m_elapsed = 0;
};

VirtualScheduler::VirtualScheduler() : m_animations(Animations::acquire()) {}

VirtualScheduler::~VirtualScheduler() = default;

void VirtualScheduler::after(device::Milliseconds delay, QObject* owner, device::Task task)
{
    m_pending.emplace(m_uptime + std::max(delay, 0ms), Pending{owner, std::move(task)});
}

void VirtualScheduler::advance(device::Milliseconds duration)
{
    // Short stretches go frame by frame; long ones in a few hundred strides.
    const auto stride = std::max(FRAME, duration / 300);
    const auto end = m_uptime + duration;
    runDueTasks();
    while (m_uptime < end) {
        auto next = std::min(end, m_uptime + stride);
        if (!m_pending.empty())
            next = std::min(next, m_pending.begin()->first);
        m_animations->step(next - std::exchange(m_uptime, next));
        runDueTasks();
    }
}

void VirtualScheduler::runDueTasks()
{
    processEvents();
    while (!m_pending.empty() && m_pending.begin()->first <= m_uptime) {
        const Pending due = std::move(m_pending.extract(m_pending.begin()).mapped());
        if (due.owner) {
            base::guarded(due.task);
            processEvents();
        }
    }
}

} // namespace support

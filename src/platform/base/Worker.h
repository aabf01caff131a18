#pragma once

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

namespace base {

/// Does long work on a thread of its own and hands results back to the thread that made it.
/// Destroying it asks the work to stop, waits for it, and drops what it has yet to hand back.
class Worker : public QObject {
public:
    using Work = std::function<void(Worker&)>;

    /// `work` starts at once and must touch nothing but its own copies and the two functions below.
    explicit Worker(Work work);
    ~Worker() override;

    /// Runs `task` on the owner's thread, where it may destroy this worker.
    void handBack(std::function<void()> task);
    bool isCancelled() const { return m_thread->isInterruptionRequested(); }

private:
    std::unique_ptr<QThread> m_thread;
};

} // namespace base

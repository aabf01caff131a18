/*
 * Runs `work` on its own thread and returns results as calls queued on the worker itself, which Qt
 * discards when the worker is destroyed.
 */
#include "platform/base/Worker.h"

#include "platform/base/Error.h"

namespace base {

Worker::Worker(Work work)
    : m_thread(QThread::create([this, work = std::move(work)] { guarded([&] { work(*this); }); }))
{
    m_thread->start();
}

Worker::~Worker()
{
    m_thread->requestInterruption();
    m_thread->wait();
}

void Worker::handBack(std::function<void()> task)
{
    QMetaObject::invokeMethod(
        this, [task = std::move(task)] { guarded(task); }, Qt::QueuedConnection);
}

} // namespace base

#include "platform/base/AtOnce.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

namespace base {

namespace {

/// A tablet has four to eight cores; more threads would only hold more font engines.
constexpr int MOST_HELPERS = 3;

/// Its threads live as long as the application, and end with it, once nothing that they laid out is left:
/// each frees its font engines as it ends.
QThreadPool& helpers()
{
    static QThreadPool* pool = nullptr;
    if (!pool) {
        pool = new QThreadPool;
        pool->setObjectName("atOnce");
        pool->setExpiryTimeout(-1);
        pool->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, MOST_HELPERS));
        qAddPostRoutine([] { delete std::exchange(pool, nullptr); });
    }
    return *pool;
}

int helperCount()
{
    static const int count = std::clamp(QThread::idealThreadCount() - 1, 0, MOST_HELPERS);
    return count;
}

} // namespace

int atOnceThreads()
{
    return helperCount() + 1;
}

void inBackground(std::function<void()> job)
{
    helpers().start(std::move(job));
}

void atOnce(int count, const std::function<void(int)>& job)
{
    std::atomic<int> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (int index = next++; index < count; index = next++)
                job(index);
        } catch (...) {
            next = count;
            const std::scoped_lock locked(failing);
            if (!failure)
                failure = std::current_exception();
        }
    };

    const int started = std::min(helperCount(), count - 1);
    QSemaphore done;
    for (int helper = 0; helper < started; ++helper) {
        helpers().start([&] {
            work();
            done.release();
        });
    }
    // The helpers use what lives on this stack: wait for them even when a job fails.
    work();
    done.acquire(std::max(started, 0));
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace base

#include "platform/base/AtOnce.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>

namespace base {

namespace {

/// A tablet has four to eight cores; more threads would only hold more font engines.
constexpr int MOST_HELPERS = 3;

/// Never destroyed, so that its threads never end; see `atOnce`.
QThreadPool& helpers()
{
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool;
        made->setObjectName("atOnce");
        made->setExpiryTimeout(-1);
        made->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, MOST_HELPERS));
        return made;
    }();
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
    const auto work = [&] {
        for (int index = next++; index < count; index = next++)
            job(index);
    };

    const int started = std::min(helperCount(), count - 1);
    QSemaphore done;
    for (int helper = 0; helper < started; ++helper) {
        helpers().start([&] {
            work();
            done.release();
        });
    }
    // The helpers use what lives on this stack: wait for them even when a job here throws.
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        next = count;
        failure = std::current_exception();
    }
    done.acquire(std::max(started, 0));
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace base

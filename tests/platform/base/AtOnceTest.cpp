/*
 * Checks that atOnce runs each index once, shares the jobs between the calling thread and others,
 * and returns or throws only when no job is running any more. The jobs count themselves in atomics
 * that live on the test's stack, which is why a job outliving the call would be an error. Two
 * tests need a second thread and are skipped where there is only one.
 */
#include "platform/base/AtOnce.h"
#include "tests/support/Testing.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <mutex>
#include <set>

TEST(AtOnce, DoesEveryJobOnceAndReturnsWhenAllAreDone)
{
    // With a count of 0 the range is empty and all_of holds, so that case checks only that the
    // call returns.
    for (const int count : {0, 1, 2, 50}) {
        std::vector<std::atomic<int>> done(count);
        base::atOnce(count, [&](int index) { ++done[index]; });
        EXPECT_TRUE(std::ranges::all_of(done, [](const auto& times) { return times == 1; })) << count;
    }
}

TEST(AtOnce, RunsJobsOnSeveralThreadsAtOnce)
{
    if (base::atOnceThreads() == 1)
        GTEST_SKIP() << "one core";
    // Each of the first two jobs waits until the other has started: one thread alone would never finish.
    QSemaphore started;
    std::atomic<bool> metEachOther = true;
    std::mutex lock;
    std::set<QThread*> threads;
    base::atOnce(2, [&](int) {
        started.release();
        // Two permits exist only after both jobs have released one. The job that takes them gives
        // both back below, or the other would wait out its ten seconds.
        metEachOther = metEachOther && started.tryAcquire(2, 10000);
        started.release(2);
        const std::scoped_lock locked(lock);
        threads.insert(QThread::currentThread());
    });
    EXPECT_TRUE(metEachOther);
    EXPECT_EQ(threads.size(), 2U);
    EXPECT_TRUE(threads.contains(QThread::currentThread()));
}

TEST(AtOnce, WaitsForTheOtherThreadsBeforeAFailureOnTheCallingOneReachesTheCaller)
{
    QThread* const caller = QThread::currentThread();
    std::atomic<int> running = 0;
    std::atomic<int> finished = 0;
    EXPECT_THROW(base::atOnce(40,
                              [&](int) {
                                  // A job that throws never reaches the decrement, so its count
                                  // stays in running. The calling thread stops at its first job,
                                  // which leaves exactly 1; a higher number would mean that
                                  // another thread was still at work.
                                  ++running;
                                  if (QThread::currentThread() == caller)
                                      throw base::Error("failed");
                                  QThread::yieldCurrentThread();
                                  --running;
                                  ++finished;
                              }),
                 base::Error);
    EXPECT_EQ(running, 1) << "only the failed job is left unfinished";
    EXPECT_LT(finished, 40);
}

TEST(AtOnce, HandsAFailureOnAnotherThreadToTheCaller)
{
    if (base::atOnceThreads() == 1)
        GTEST_SKIP() << "one core";
    QThread* const caller = QThread::currentThread();
    // The two jobs meet, as above, so that one of them runs on another thread.
    QSemaphore started;
    std::atomic<bool> callerFinished = false;
    EXPECT_THROW(base::atOnce(2,
                              [&](int) {
                                  started.release();
                                  started.tryAcquire(2, 10000);
                                  started.release(2);
                                  if (QThread::currentThread() != caller)
                                      throw base::Error("failed");
                                  // Set only if the caller's own job runs to its end although the
                                  // other one throws.
                                  callerFinished = true;
                              }),
                 base::Error);
    EXPECT_TRUE(callerFinished);
}

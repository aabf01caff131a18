#pragma once

#include <functional>

namespace base {

/// Calls `job` with each index from 0 up to `count`, spread over the calling thread and a few threads kept
/// for the purpose, and returns when all are done. On a single core the calling thread does them all. A job
/// that throws stops those not yet begun, and its failure reaches the caller once the others have ended.
///
/// Call it from the application's thread, while the application runs. The threads live as long as the
/// application: Qt's font engines belong to the thread that made them, and what a job lays out on one of
/// them keeps using its engines after the job.
void atOnce(int count, const std::function<void(int)>& job);

/// How many threads `atOnce` can use, the calling one among them.
int atOnceThreads();

/// Runs `job` soon on one of those threads. It must not throw, and may touch only what no other thread
/// touches meanwhile.
void inBackground(std::function<void()> job);

} // namespace base

#pragma once

#include "platform/mvc/Notifier.h"

namespace common {

struct SessionStartCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct SessionStopCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Sends a mark to the server, to the learning-management host and to the learner's memory.
struct ScoreWriteCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Enters a stored score in the menu.
struct ScoreWrittenCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct MemoryWriteCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Posts a timing to the remote domain's log, and ignores the answer.
struct PerformanceLogCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

} // namespace common

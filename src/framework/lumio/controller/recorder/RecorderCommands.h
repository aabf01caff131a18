#pragma once

#include "platform/mvc/Notifier.h"

namespace lumio {

/// Opens one more recorder window.
struct RecorderShowCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct ClearWaveformCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct CutWaveformCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct CompareToCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Silences both audio proxies when the learner signs out.
struct StopRecorderCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Sees to it that a learner who signs in never gets another learner's voice.
struct HandOverRecorderCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

} // namespace lumio

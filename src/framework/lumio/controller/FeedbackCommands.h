#pragma once

#include "platform/mvc/Notifier.h"

/// Feedback, hints and reminders. Each kind has one window, whose content a new request replaces.
namespace lumio {

/// The exercise's style sheet colours the title bar.
struct FeedbackShowCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// A bubble above the answer, which the next tap takes away.
struct SmallFeedbackShowCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct HintShowCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct FeedbackReminderShowCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

} // namespace lumio

#pragma once

#include "platform/mvc/Notifier.h"

/// The windows that each request opens anew.
namespace lumio {

/// Marks the exercise and, the first time in its run, writes its score.
struct MarkingShowCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct WarningShowCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Does nothing while that picture has a window.
struct ImageEnlargeCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct CloseAllPopUpsCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

} // namespace lumio

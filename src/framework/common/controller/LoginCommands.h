#pragma once

#include "platform/mvc/Notifier.h"

namespace common {

struct LoginCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct AddUserCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct UpdateUserCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Stops the running activity, signs out, and resets the model without waiting for the server.
struct LogoutCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

} // namespace common

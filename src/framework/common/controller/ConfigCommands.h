#pragma once

#include "platform/mvc/Notifier.h"

/// What the start-up loads before anybody signs in.
namespace common {

struct ConfigLoadCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct CopyLoadCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct AccountLoadCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

} // namespace common

#pragma once

#include "platform/mvc/Notifier.h"

/// The commands that serve the whole application and no one screen.
namespace lumio {

struct MenuXHTMLLoadCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct MenuXHTMLReloadCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct XHTMLLoadCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct LumioResetCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Signs the learner out six hours from now.
struct ActivityTimerResetCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Answers NETWORK_AVAILABLE or NETWORK_UNAVAILABLE; a status other than 200 decides nothing.
struct NetworkCheckAvailability final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

struct LanguageChangeCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

} // namespace lumio

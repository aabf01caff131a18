#pragma once

#include "platform/mvc/Notifier.h"

namespace lumio {

/// Builds the start-up state machine and enters its first state.
struct LumioStartupStateMachineCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

/// Shared state: whether the sign-in under way was made without the login screen. Only then is there
/// nowhere for the learner to try again, so only then does a failure end the run.
struct SignInAttempt {
    bool isDirect = false;
};

} // namespace lumio

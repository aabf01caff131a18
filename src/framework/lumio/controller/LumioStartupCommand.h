#pragma once

#include "platform/mvc/Notifier.h"

namespace lumio {

/// Builds the model and asks for the config file. An application extends it with its own mediator.
class LumioStartupCommand : public mvc::Command {
public:
    void execute(const mvc::Notification& note) override;
};

} // namespace lumio

#pragma once

#include "app/tolva/TOLVAApplicationFacade.h"

namespace tolvakite {

/// The facade of the tablet build.
class TOLVAKiteApplicationFacade final : public tolva::TOLVAApplicationFacade {
public:
    explicit TOLVAKiteApplicationFacade(ui::Stage& stage);
};

/// Quits at once, without signing out.
struct NativeExitCommand final : mvc::Command {
    void execute(const mvc::Notification&) override { device().process->exit(); }
};

} // namespace tolvakite

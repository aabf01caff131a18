#pragma once

#include "framework/lumio/controller/LumioStartupCommand.h"

namespace tolva {

struct TOLVAStartupCommand final : lumio::LumioStartupCommand {
    void execute(const mvc::Notification& note) override;
};

/// Opens an address in the browser, neither checking nor completing it.
struct TOLVARegisterCommand final : mvc::Command {
    void execute(const mvc::Notification& note) override;
};

} // namespace tolva

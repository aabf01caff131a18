#pragma once

#include "framework/lumio/LumioFacade.h"

namespace tolva {

/// Adds the exam's screens and commands to the framework's.
class TOLVAApplicationFacade : public lumio::LumioFacade {
public:
    explicit TOLVAApplicationFacade(ui::Stage& stage);
};

} // namespace tolva

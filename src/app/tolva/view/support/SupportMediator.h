#pragma once

#include "app/tolva/view/support/SupportView.h"
#include "framework/lumio/view/base/LumioMediator.h"

namespace tolva {

/// Serves the support page with what every mediator gives: the configuration and the copy texts.
class SupportMediator final : public lumio::ViewMediator<SupportView> {
public:
    using ViewMediator::ViewMediator;
};

} // namespace tolva

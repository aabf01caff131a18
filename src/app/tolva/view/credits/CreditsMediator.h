#pragma once

#include "app/tolva/view/credits/CreditsView.h"
#include "framework/lumio/view/base/LumioMediator.h"

namespace tolva {

/// Serves the credits page with what every mediator gives: the configuration and the copy texts.
class CreditsMediator final : public lumio::ViewMediator<CreditsView> {
public:
    using ViewMediator::ViewMediator;
};

} // namespace tolva

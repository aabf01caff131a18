#pragma once

#include "app/tolvakite/view/more/MoreView.h"
#include "framework/lumio/view/base/LumioMediator.h"

namespace tolvakite {

/// Serves the more page with what every mediator gives: the configuration and the copy texts.
class MoreMediator final : public lumio::ViewMediator<MoreView> {
public:
    using ViewMediator::ViewMediator;
};

} // namespace tolvakite

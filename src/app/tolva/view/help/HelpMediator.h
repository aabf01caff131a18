#pragma once

#include "app/tolva/view/help/HelpView.h"
#include "framework/lumio/view/base/LumioMediator.h"

namespace tolva {

/// Opens the user manual: the configured one, else the network guide on our web site.
class HelpMediator final : public lumio::ViewMediator<HelpView> {
public:
    static constexpr char NETWORK_GUIDE_URL[] =
        "https://www.example.com/support/user/pdf/pkv2/Bandwise2_Network_Guide.pdf";

    using ViewMediator::ViewMediator;

    void onRegister() override;
};

} // namespace tolva

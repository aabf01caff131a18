#pragma once

#include "platform/mvc/Proxy.h"

namespace lumio {

/// Lets a host page ask whether leaving now would lose work.
class ExternalInterfaceProxy : public mvc::Proxy {
public:
    static constexpr char NAME[] = "ExternalInterfaceProxy";

    ExternalInterfaceProxy();
};

} // namespace lumio

#pragma once

#include "platform/amf/RemotingClient.h"

namespace rpc {

/// Where the answer of one remote call goes. Without a `fault` function a fault is only logged.
struct ResultResponder {
    amf::RemotingClient::OnResult result;
    amf::RemotingClient::OnFault fault;
};

} // namespace rpc

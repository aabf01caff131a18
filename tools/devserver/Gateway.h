#pragma once

#include "devserver/Operations.h"
#include "platform/amf/RemotingClient.h"

namespace devserver {

using Outcome = std::variant<amf::Value, amf::Fault>;

/// Checks the sign-in where the operation needs one, and carries the call out. Fault texts are in `language`.
Outcome dispatch(Backend& backend, Call call, const QString& language);

/// Answers every call of a remoting request with what `handle` gives.
Reply serveGateway(const Request& request, const std::function<Outcome(const Call&)>& handle);

} // namespace devserver

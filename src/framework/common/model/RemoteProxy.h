#pragma once

#include "framework/delegates/RemoteDelegate.h"
#include "platform/mvc/Proxy.h"

namespace common {

struct LumioError;

/// The base of the proxies that own remote calls.
class RemoteProxy : public mvc::Proxy, protected delegates::IDelegateResponder {
public:
    using Proxy::Proxy;

    /// The error to show for `fault`: the server's own words, or a copy text when none of them arrived.
    static std::shared_ptr<LumioError> errorFor(const amf::Fault& fault, bool isFatal = true);
    /// When `fault` says that the server no longer knows the session, shows that as fatal and answers true.
    static bool reportLostAuthentication(const amf::Fault& fault);

    /// Runs `task` as soon as none of this proxy's calls awaits its answer, which may be at once.
    void whenAnswered(device::Task task);

protected:
    /// When the request cannot have reached the server, `keep` is called in place of the fault handler, if
    /// there is one: the call can then be made again once the network is back. Such a call is a write, which
    /// the network never sends a second time by itself.
    void call(const QString& operation, amf::Array arguments = {}, std::function<void()> keep = {});
    /// The results of the calls made so far will be ignored. Their faults are still handled.
    void dropAwaitedResults() { ++m_generation; }

    /// Reports the result as one that nobody asked for.
    void onDelegateResult(const QString& operation, const amf::Value& result) override;
    /// Shows the fault as a fatal error and traces it.
    void onDelegateFault(const QString& operation, const amf::Fault& fault) override;

private:
    void finishCall(const device::Task& deliver);

    int m_awaited = 0;
    int m_generation = 0;
    std::vector<device::Task> m_waitingTasks;
};

} // namespace common

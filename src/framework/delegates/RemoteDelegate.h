#pragma once

#include "framework/rpc/ResultResponder.h"
#include "platform/mvc/Notifier.h"

namespace delegates {

/// The owner of remote calls, who tells their answers apart by the name of the operation.
class IDelegateResponder {
public:
    virtual ~IDelegateResponder() = default;

    virtual void onDelegateResult(const QString& operation, const amf::Value& result) = 0;
    virtual void onDelegateFault(const QString& operation, const amf::Fault& fault) = 0;
};

/// One call of the results server. It neither retries nor shows anything, and need not outlive `execute`.
///
///     RemoteDelegate("getEveryoneSummary", {productCode, country}).execute(owner, {onResult, onFault});
class RemoteDelegate final : mvc::Notifier {
public:
    /// Both hold for all calls that are executed afterwards.
    static void setGateway(const QString& url, const net::Fields& query = {});
    static void setService(const QString& name);
    /// Whether the pointer shows that the application is busy while a call is under way; on by default.
    static void setShowBusyCursor(bool show);

    /// A write that must not be carried out twice is never sent again unasked: see `net::Resend`.
    explicit RemoteDelegate(QString operation, amf::Array arguments = {},
                            net::Resend resend = net::Resend::Allowed)
        : m_operation(std::move(operation)), m_arguments(std::move(arguments)), m_resend(resend)
    {
    }

    /// The answer is dropped when `owner` is destroyed first. Throws when no gateway has been set.
    void execute(QObject* owner, const rpc::ResultResponder& responder) const;

private:
    QString m_operation;
    amf::Array m_arguments;
    net::Resend m_resend;
};

} // namespace delegates

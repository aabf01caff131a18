#include "framework/common/model/RemoteProxy.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/CopyProxy.h"

namespace common {

namespace {

bool isLostAuthentication(const amf::Fault& fault)
{
    return fault.code == u"AMFPHP_AUTHENTICATE_ERROR" || fault.text == u"errorLostAuthentication";
}

} // namespace

void RemoteProxy::whenAnswered(device::Task task)
{
    if (m_awaited == 0)
        task();
    else
        m_waitingTasks.push_back(std::move(task));
}

void RemoteProxy::call(const QString& operation, amf::Array arguments)
{
    const auto onResult = [this, operation, generation = m_generation](const amf::Value& result) {
        finishCall([&] {
            if (generation == m_generation)
                onDelegateResult(operation, result);
        });
    };
    const auto onFault = [this, operation](const amf::Fault& fault) {
        finishCall([&] { onDelegateFault(operation, fault); });
    };
    delegates::RemoteDelegate(operation, std::move(arguments)).execute(this, {onResult, onFault});
    ++m_awaited;
}

void RemoteProxy::finishCall(const device::Task& deliver)
{
    base::guarded(deliver);
    if (--m_awaited > 0)
        return;
    for (const device::Task& task : std::exchange(m_waitingTasks, {}))
        task();
}

void RemoteProxy::onDelegateResult(const QString& operation, const amf::Value&)
{
    sendNotification(CommonNotifications::TRACE_ERROR, "Result from unknown operation: " + operation);
}

void RemoteProxy::onDelegateFault(const QString&, const amf::Fault& fault)
{
    sendNotification(CommonNotifications::LUMIO_ERROR, errorFor(fault));
    sendNotification(CommonNotifications::TRACE_ERROR, fault.text);
}

std::shared_ptr<LumioError> RemoteProxy::errorFor(const amf::Fault& fault, bool isFatal)
{
    const auto error = LumioError::create(fault.code, fault.text, isFatal);
    const auto& copy = proxy<CopyProxy>();
    if (!copy.isCopyLoaded())
        return error;

    if (isLostAuthentication(fault))
        error->errorContext = copy.getCopyForId("errorLostAuthentication");
    else if (fault.code == amf::Fault::TRANSPORT || fault.code == amf::Fault::MALFORMED)
        error->errorContext = copy.getCopyForId("errorServerUnreachable", {{"reason", fault.text}});
    return error;
}

bool RemoteProxy::reportLostAuthentication(const amf::Fault& fault)
{
    if (!isLostAuthentication(fault))
        return false;
    sendNotification(CommonNotifications::LUMIO_ERROR, errorFor(fault));
    return true;
}

} // namespace common

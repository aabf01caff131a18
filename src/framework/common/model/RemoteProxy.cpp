#include "framework/common/model/RemoteProxy.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/CopyProxy.h"

namespace common {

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
    if (!reportLostAuthentication(fault))
        sendNotification(CommonNotifications::LUMIO_ERROR, LumioError::create(fault.code, fault.text));
    sendNotification(CommonNotifications::TRACE_ERROR, fault.text);
}

bool RemoteProxy::reportLostAuthentication(const amf::Fault& fault)
{
    if (fault.code != u"AMFPHP_AUTHENTICATE_ERROR" && fault.text != u"errorLostAuthentication")
        return false;
    const auto error = LumioError::create(fault.code, fault.text);
    if (const auto& copy = proxy<CopyProxy>(); copy.isCopyLoaded())
        error->errorContext = copy.getCopyForId("errorLostAuthentication");
    sendNotification(CommonNotifications::LUMIO_ERROR, error);
    return true;
}

} // namespace common

/*
 * Sends remote calls for the derived proxies and counts those still awaiting an answer. A result
 * or fault comes back through finishCall, which hands it to its handler, lowers the count and, at
 * zero, runs the tasks that whenAnswered has put off. By default a fault ends as a fatal error
 * notification, unless it belongs to a write that can be kept for later.
 */
#include "framework/common/model/RemoteProxy.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/CopyProxy.h"
#include "platform/net/Http.h"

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

void RemoteProxy::call(const QString& operation, amf::Array arguments, std::function<void()> keep)
{
    // A write may have been stored once it went out, whatever happened to its connection after.
    const net::Resend resend = keep ? net::Resend::Never : net::Resend::Allowed;
    // The generation is the one at the time of the call. After dropAwaitedResults the numbers
    // differ and the result is ignored, but finishCall still runs, or the count would never fall
    // back to zero.
    const auto onResult = [this, operation, generation = m_generation](const amf::Value& result) {
        finishCall([&] {
            if (generation == m_generation)
                onDelegateResult(operation, result);
        });
    };
    const auto onFault = [this, operation, keep = std::move(keep)](const amf::Fault& fault) {
        finishCall([&] {
            // A fault from the server itself, or a connection lost once the request may have
            // arrived, goes to the normal handler, since making that write again could store it
            // twice.
            if (keep && fault.code == amf::Fault::TRANSPORT && net::neverReachedServer(fault.text)) {
                sendNotification(CommonNotifications::TRACE_ERROR,
                                 operation + " waits for the network: " + fault.text);
                keep();
            } else {
                onDelegateFault(operation, fault);
            }
        });
    };
    delegates::RemoteDelegate(operation, std::move(arguments), resend).execute(this, {onResult, onFault});
    ++m_awaited;
}

void RemoteProxy::finishCall(const device::Task& deliver)
{
    base::guarded(deliver);
    // The count drops only after delivery, so a handler that makes a new call keeps the tasks
    // waiting: one awaited call becomes two, then one.
    if (--m_awaited > 0)
        return;
    // The list is emptied before the loop, so a task that calls whenAnswered does not change the
    // vector being walked.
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
    // Why the answer was missing or broken is for the log: its words are the network's, not the learner's.
    const bool isUnanswered = fault.code == amf::Fault::TRANSPORT || fault.code == amf::Fault::MALFORMED;
    // Without copy texts the words are fixed English ones. Other faults, lost authentication
    // included, keep the text that create took from the fault.
    if (!copy.isCopyLoaded()) {
        if (fault.code == amf::Fault::TOO_LARGE)
            error->errorContext = "The file is too large to open.";
        else if (isUnanswered)
            error->errorContext = "There is no proper answer from the server. Please check your connection.";
        return error;
    }

    if (isLostAuthentication(fault))
        error->errorContext = copy.getCopyForId("errorLostAuthentication");
    else if (fault.code == amf::Fault::TOO_LARGE)
        error->errorContext = copy.getCopyForId("errorFileTooLarge");
    else if (isUnanswered)
        error->errorContext = copy.getCopyForId("errorServerUnreachable");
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

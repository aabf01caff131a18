/*
 * Sends remote calls through one shared set of connection settings. The setters change the
 * gateway, service and pointer setting that later calls of any delegate use, and execute passes
 * the call with its two handlers to a remoting client. It throws if no gateway has been set
 * before.
 */
#include "framework/delegates/RemoteDelegate.h"

#include "platform/base/Logger.h"

#include <QGuiApplication>

namespace delegates {

namespace {

const auto logger = base::Logger::of<RemoteDelegate>();

struct Channel {
    amf::RemotingClient::Endpoint endpoint{.destination = "amfphp"};
    bool showBusyCursor = true;
};

/// Shows the busy pointer from its making until the call is answered or given up, whichever comes first.
class BusyCursor {
public:
    // Qt stacks override cursors, so each one set here needs exactly one restore. m_showing sees
    // to that when end is called by a handler and then again by the destructor.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { end(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    void end()
    {
        if (std::exchange(m_showing, false))
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_showing = true;
};

} // namespace

void RemoteDelegate::setGateway(const QString& url, const net::Fields& query)
{
    // Without a query the address stays as it is; otherwise the encoded fields follow a question
    // mark, as in "gate?a=1".
    shared<Channel>().endpoint.gateway = QUrl(query.isEmpty() ? url : url + '?' + net::encodeFields(query));
}

void RemoteDelegate::setService(const QString& name)
{
    shared<Channel>().endpoint.source = name;
}

void RemoteDelegate::setShowBusyCursor(bool show)
{
    shared<Channel>().showBusyCursor = show;
}

void RemoteDelegate::execute(QObject* owner, const rpc::ResultResponder& responder) const
{
    const amf::RemotingClient::Endpoint& endpoint = shared<Channel>().endpoint;
    if (endpoint.gateway.isEmpty())
        throw base::Error("No gateway has been set for the call of " + m_operation);

    // The answer drops its handlers, and with them the busy pointer, also when nobody waits for it any more.
    const auto busy = shared<Channel>().showBusyCursor ? std::make_shared<BusyCursor>() : nullptr;
    // Both handlers share the pointer, which lasts until the later of them is destroyed. It ends
    // before the responder runs, so the responder's own work is not shown as waiting.
    const auto onResult = [busy, responder](const amf::Value& result) {
        if (busy)
            busy->end();
        if (responder.result)
            responder.result(result);
    };
    // The operation's name is copied, since the handler may outlive this delegate.
    const auto onFault = [busy, operation = m_operation, responder](const amf::Fault& fault) {
        if (busy)
            busy->end();
        logger.debug("RemoteDelegate:{0} {1} {2}", operation, fault.code, fault.text);
        if (responder.fault)
            responder.fault(fault);
    };
    amf::RemotingClient(*device().http, endpoint)
        .call(m_operation, m_arguments, owner, onResult, onFault, m_resend);
}

} // namespace delegates

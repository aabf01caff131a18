#include "framework/delegates/RemoteDelegate.h"

#include "platform/base/Logger.h"

namespace delegates {

namespace {

const auto logger = base::Logger::of<RemoteDelegate>();

struct Channel {
    amf::RemotingClient::Endpoint endpoint{.destination = "amfphp"};
};

} // namespace

void RemoteDelegate::setGateway(const QString& url, const net::Fields& query)
{
    shared<Channel>().endpoint.gateway = QUrl(query.isEmpty() ? url : url + '?' + net::encodeFields(query));
}

void RemoteDelegate::setService(const QString& name)
{
    shared<Channel>().endpoint.source = name;
}

void RemoteDelegate::execute(QObject* owner, const rpc::ResultResponder& responder) const
{
    const amf::RemotingClient::Endpoint& endpoint = shared<Channel>().endpoint;
    if (endpoint.gateway.isEmpty())
        throw base::Error("No gateway has been set for the call of " + m_operation);

    const auto onFault = [operation = m_operation, responder](const amf::Fault& fault) {
        logger.debug("RemoteDelegate:{0} {1} {2}", operation, fault.code, fault.text);
        if (responder.fault)
            responder.fault(fault);
    };
    amf::RemotingClient(*device().http, endpoint)
        .call(m_operation, m_arguments, owner, responder.result, onFault);
}

} // namespace delegates

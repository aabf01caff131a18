#pragma once

#include "platform/amf/Value.h"
#include "platform/net/Http.h"

#include <functional>

namespace amf {

struct Fault {
    /// No complete answer arrived, or one with an HTTP error status.
    static constexpr char TRANSPORT[] = "Channel.Call.Failed";
    /// The answer is not a readable remoting message.
    static constexpr char MALFORMED[] = "Client.Message.Encoding";
    /// The answer is longer than any that is read, and was cut off.
    static constexpr char TOO_LARGE[] = "Client.Message.TooLarge";

    /// The server's code, which may be a number or a word, or one of the above.
    QString code;
    QString text;
};

/// Calls the operations of one service behind a remoting gateway, one HTTP POST for each call.
/// It is a plain value: calls under way do not need it any more.
class RemotingClient {
public:
    using OnResult = std::function<void(const Value& result)>;
    using OnFault = std::function<void(const Fault& fault)>;

    struct Endpoint {
        /// Its scheme decides on TLS.
        QUrl gateway;
        QString destination;
        /// The name of the service.
        QString source;
    };

    RemotingClient(net::Http& http, Endpoint endpoint) : m_http(&http), m_endpoint(std::move(endpoint)) {}

    /// Exactly one of the two handlers runs, later, unless `owner` is destroyed first.
    void call(const QString& operation, const Array& arguments, QObject* owner, OnResult onResult,
              OnFault onFault, net::Resend resend = net::Resend::Allowed) const;

private:
    net::Http* m_http;
    Endpoint m_endpoint;
};

} // namespace amf

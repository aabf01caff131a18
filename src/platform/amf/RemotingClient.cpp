/*
 * Sends one operation to a gateway as an AMF envelope and sorts the reply into a result or a
 * fault. `call` builds the request; once the response arrives, `readOutcome` reduces it to a
 * `Value` or a `Fault`, using `toFault` for the server's own error objects. The response lambda
 * copies both handlers and leaves the client alone.
 */
#include "platform/amf/RemotingClient.h"

#include "platform/amf/Decoder.h"
#include "platform/amf/Envelope.h"

namespace amf {

namespace {

/// Each envelope carries one call, so all calls can share an id.
const QString CALL_ID = "/1";

using Outcome = std::variant<Value, Fault>;

/// Gateways name the fields of a fault in one of two ways.
Fault toFault(const Value& status)
{
    // A status with neither pair of names gives an empty code and text, since absent members read
    // as null.
    if (status.has("faultCode"))
        return {status["faultCode"].toString(), status["faultString"].toString()};
    return {status["code"].toString(), status["description"].toString()};
}

Outcome readOutcome(const net::Response& response)
{
    // Tested before `ok`, so a reply that is too long gets its own code whatever else went wrong.
    if (response.tooLarge())
        return Fault{Fault::TOO_LARGE, "The message is larger than the client reads"};
    if (!response.ok())
        return Fault{Fault::TRANSPORT, response.error};
    try {
        for (const Message& message : Envelope::decode(response.body).messages) {
            // The first message addressed to the call decides; others are skipped.
            if (message.target == CALL_ID + Message::ON_RESULT)
                return message.body;
            if (message.target == CALL_ID + Message::ON_STATUS)
                return toFault(message.body);
        }
        return Fault{Fault::MALFORMED, "The reply does not answer the call"};
    } catch (const FormatError& error) {
        return Fault{Fault::MALFORMED, error.message()};
    }
}

} // namespace

void RemotingClient::call(const QString& operation, const Array& arguments, QObject* owner, OnResult onResult,
                          OnFault onFault, net::Resend resend) const
{
    const Envelope envelope{
        .headers = {{.name = "destination", .value = m_endpoint.destination}},
        .messages = {{.target = m_endpoint.source + '.' + operation, .response = CALL_ID, .body = arguments}},
    };
    const net::Request request{.url = m_endpoint.gateway,
                               .method = "POST",
                               .contentType = Envelope::CONTENT_TYPE,
                               .body = envelope.encode(),
                               .resend = resend,
                               .maxBytes = Decoder::MAX_BYTES};

    // The handlers run outside the `try` in `readOutcome`, so a `FormatError` of theirs is not
    // mistaken for a malformed reply.
    m_http->send(request, owner, [onResult, onFault](const net::Response& response) {
        const Outcome outcome = readOutcome(response);
        if (const auto* fault = std::get_if<Fault>(&outcome))
            onFault(*fault);
        else
            onResult(std::get<Value>(outcome));
    });
}

} // namespace amf

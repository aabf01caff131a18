#include "devserver/Gateway.h"

#include "platform/amf/Decoder.h"
#include "platform/amf/Envelope.h"

#include <map>

namespace devserver {

namespace {

enum class Access { Anyone, SignedIn };

struct Operation {
    amf::Value (*run)(Backend&, const Call&);
    Access access = Access::SignedIn;
};

const std::map<QString, Operation> OPERATIONS{
    {"getCopy", {getCopy, Access::Anyone}},
    {"getIPMatch", {getIPMatch, Access::Anyone}},
    {"getAccountSettings", {getAccountSettings, Access::Anyone}},
    {"addUser", {addUser, Access::Anyone}},
    {"login", {login, Access::Anyone}},
    {"logout", {logout, Access::Anyone}},
    {"updateUser", {updateUser}},
    {"xhtmlLoad", {xhtmlLoad}},
    {"startSession", {startSession}},
    {"updateSession", {updateSession}},
    {"stopSession", {updateSession}},
    {"writeScore", {writeScore}},
    {"writeMemory", {writeMemory}},
    {"getMemory", {getMemory}},
    {"getEveryoneSummary", {getEveryoneSummary}},
};

amf::Message answerTo(const amf::Message& call, const Outcome& outcome)
{
    if (const auto* fault = std::get_if<amf::Fault>(&outcome)) {
        return {call.response + amf::Message::ON_STATUS, "null",
                amf::Value::object({{"faultCode", fault->code}, {"faultString", fault->text}})};
    }
    return {call.response + amf::Message::ON_RESULT, "null", std::get<amf::Value>(outcome)};
}

} // namespace

Outcome dispatch(Backend& backend, Call call, const QString& language)
{
    const auto operation = OPERATIONS.find(call.operation);
    if (operation == OPERATIONS.end())
        return amf::Fault{"Server.ResourceUnavailable", "There is no operation " + call.operation};

    try {
        if (operation->second.access == Access::SignedIn) {
            const auto signIn = backend.database.findSignIn(call.webSession);
            if (!signIn)
                return amf::Fault{"AMFPHP_AUTHENTICATE_ERROR", "errorLostAuthentication"};
            call.signIn = *signIn;
        }
        return operation->second.run(backend, call);
    } catch (const Refusal& refusal) {
        const xml::Node literal = findLiteral(backend.site.copy(), language, refusal.copyId);
        return amf::Fault{literal.attribute("code"), literal ? xml::trim(literal.text()) : refusal.copyId};
    } catch (const base::Error& error) {
        return amf::Fault{"Server.Processing", error.message()};
    }
}

Reply serveGateway(const Request& request, const std::function<Outcome(const Call&)>& handle)
{
    amf::Envelope calls;
    try {
        calls = amf::Envelope::decode(request.body);
    } catch (const amf::FormatError& error) {
        return {.status = 400, .body = error.what()};
    }

    amf::Envelope answers{.version = calls.version};
    for (const amf::Message& message : calls.messages) {
        const Call call{message.target.section('.', -1), message.body, request.queryValue("PHPSESSID")};
        answers.messages.push_back(answerTo(message, handle(call)));
    }
    return {.contentType = amf::Envelope::CONTENT_TYPE, .body = answers.encode()};
}

} // namespace devserver

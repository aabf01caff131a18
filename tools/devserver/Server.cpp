#include "devserver/Server.h"

#include "platform/base/Logger.h"

#include <QRegularExpression>

namespace devserver {

namespace {

const auto logger = base::Logger::of<Server>();

/// "/gateway/" answers in English, "/gateway/zh/" in Chinese.
const QRegularExpression GATEWAY_PATH(R"(^/gateway/(?:(?<language>[a-z]{2})/)?(?<page>.*)$)");

} // namespace

Server::Server(Options options) : m_backend(std::move(options)), m_port(m_backend.options.port)
{
    start();
}

void Server::start()
{
    if (m_listener)
        return;
    m_listener = std::make_unique<Listener>(m_port, std::bind_front(&Server::handleRequest, this));
    m_port = m_listener->port();
    m_backend.root = url("/");
}

QString Server::url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(m_port) + path;
}

void Server::handleRequest(const Request& request, const Listener::Respond& respond)
{
    const Reply reply = route(request);
    if (reply.status >= 400)
        logger.info("{0} gave {1}", request.url.path(QUrl::FullyEncoded), reply.status);
    respond(reply);
}

Outcome Server::handleCall(const Call& call, const QString& language)
{
    Outcome outcome = dispatch(m_backend, call, language);
    if (const auto* fault = std::get_if<amf::Fault>(&outcome))
        logger.info("{0} gave the fault {1}: {2}", call.operation, fault->code, fault->text);
    return outcome;
}

Reply Server::route(const Request& request)
{
    const QString path = request.url.path();
    const QRegularExpressionMatch gateway = GATEWAY_PATH.match(path);

    if (request.method == "POST" && gateway.captured("page") == "gateway.php") {
        const QString language = gateway.captured("language").toUpper();
        return serveGateway(request, [&](const Call& call) { return handleCall(call, language); });
    }
    if (request.method == "POST" && path == "/Software/Common/lib/php/writeLog.php") {
        logger.info("Performance: {0}", request.body.simplified());
        return {};
    }
    if (request.method != "GET" && request.method != "HEAD")
        return {.status = 405};
    if (path == "/ping")
        return {.body = "OK"};
    if (gateway.captured("page") == "services/print.php")
        return m_backend.site.servePrintPage(request);
    return m_backend.site.serveFile(request);
}

} // namespace devserver

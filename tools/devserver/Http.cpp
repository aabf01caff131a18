#include "devserver/Http.h"

#include "platform/base/Error.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrlQuery>

namespace devserver {

QString Request::queryValue(const QString& name) const
{
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

Reply applyRange(Reply whole, const QByteArray& range)
{
    whole.headers.emplace_back("Accept-Ranges", "bytes");
    const auto match = QRegularExpression(R"(^bytes=(?=.?\d)(\d{0,18})-(\d{0,18})$)").match(range);
    if (!match.hasMatch())
        return whole;

    const qint64 size = whole.body.size();
    qint64 first = match.captured(1).toLongLong();
    qint64 last = size - 1;
    if (match.captured(1).isEmpty())
        first = std::max<qint64>(0, size - match.captured(2).toLongLong());
    else if (!match.captured(2).isEmpty())
        last = std::min(last, match.captured(2).toLongLong());

    if (first > last)
        return {.status = 416, .headers = {{"Content-Range", "bytes */" + QByteArray::number(size)}}};

    whole.status = 206;
    whole.body = whole.body.sliced(first, last - first + 1);
    whole.headers.append(
        {"Content-Range", QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toLatin1()});
    return whole;
}

class Listener::HttpServer final : public QAbstractHttpServer {
public:
    explicit HttpServer(Handler handler) : m_handler(std::move(handler)) {}

private:
    bool handleRequest(const QHttpServerRequest& incoming, QTcpSocket* socket) override
    {
        const auto methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
        const Request request{
            .method = QByteArray(methods.valueToKey(static_cast<int>(incoming.method()))).toUpper(),
            .url = incoming.url(),
            .range = incoming.value("Range"),
            .body = incoming.body(),
        };
        // `incoming` lives as long as its socket.
        const Respond respond = [&incoming, socket = QPointer(socket),
                                 isHead = request.method == "HEAD"](const Reply& reply) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                write(makeResponder(incoming, socket), reply, isHead);
        };

        try {
            m_handler(request, respond);
        } catch (...) {
            base::logUncaughtError();
            respond({.status = 500, .body = "The server failed; see its log."});
        }
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    static void write(QHttpServerResponder responder, const Reply& reply, bool isHead)
    {
        // A connection that closes before any reply would be tried again by the client.
        if (reply.status == Reply::DROP) {
            responder.writeStatusLine();
            responder.writeHeader("Content-Length", "2");
            responder.writeBody("?");
            responder.socket()->disconnectFromHost();
            return;
        }

        responder.socket()->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
        responder.writeHeader("Content-Type", reply.contentType);
        responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
        for (const auto& [name, value] : reply.headers)
            responder.writeHeader(name, value);
        responder.writeBody(isHead ? QByteArray() : reply.body);
    }

    Handler m_handler;
};

Listener::Listener(quint16 port, Handler handler)
    : m_server(std::make_unique<HttpServer>(std::move(handler))),
      m_port(m_server->listen(QHostAddress::LocalHost, port))
{
    if (m_port == 0)
        throw base::Error(QString("Port %1 is not free").arg(port));
}

Listener::~Listener() = default;

} // namespace devserver

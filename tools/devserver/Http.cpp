#include "devserver/Http.h"

#include "platform/base/Error.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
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

namespace {

/// The longest head of a request that is read: its request line and header fields.
constexpr qsizetype MAX_HEAD_BYTES = 64 * 1024;

/// Refuses a request that is longer than the server reads, from its head alone, before the HTTP server holds
/// its body. It reads every byte that arrives ahead of the HTTP server, which takes them after it.
class RequestGuard final : public QObject {
public:
    explicit RequestGuard(QTcpSocket* socket) : QObject(socket), m_socket(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, &RequestGuard::check);
    }

private:
    void check()
    {
        if (m_refused) {
            discard();
            return;
        }
        const QByteArray fresh = m_socket->peek(m_socket->bytesAvailable());
        qsizetype at = 0;
        while (at < fresh.size()) {
            if (m_bodyLeft > 0) {
                const qint64 taken = std::min<qint64>(m_bodyLeft, fresh.size() - at);
                m_bodyLeft -= taken;
                at += taken;
                continue;
            }
            const qsizetype headBefore = m_head.size();
            m_head += QByteArrayView(fresh).sliced(at, std::min(fresh.size() - at, MAX_HEAD_BYTES + 4));
            const qsizetype end = m_head.indexOf("\r\n\r\n");
            if (end < 0) {
                if (m_head.size() > MAX_HEAD_BYTES)
                    return refuse(431, "The request's header fields are too large.");
                return;
            }
            at += end + 4 - headBefore;
            const QByteArray head = std::exchange(m_head, {}).left(end);
            const qint64 length = bodyLength(head);
            if (length == CHUNKED)
                return refuse(411, "A request body must give its length.");
            if (length == TOO_LARGE)
                return refuse(413, "The request is too large.");
            m_bodyLeft = length;
        }
    }

    static constexpr qint64 CHUNKED = -1;
    static constexpr qint64 TOO_LARGE = -2;

    /// The length that the head gives its body, or why the body is not read.
    static qint64 bodyLength(const QByteArray& head)
    {
        qint64 length = 0;
        for (const QByteArray& line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "transfer-encoding")
                return CHUNKED;
            if (name == "content-length") {
                bool isNumber = false;
                length = value.toLongLong(&isNumber);
                if (!isNumber || length < 0 || length > Listener::MAX_BODY_BYTES)
                    return TOO_LARGE;
            }
        }
        return length;
    }

    void refuse(int status, const QByteArray& text)
    {
        m_refused = true;
        discard();
        m_socket->write(QByteArray("HTTP/1.1 ") + QByteArray::number(status) +
                        " Refused\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                        QByteArray::number(text.size()) + "\r\nConnection: close\r\n\r\n" + text);
        m_socket->disconnectFromHost();
    }

    /// Nothing of what arrived stays in memory, nor reaches the HTTP server.
    void discard()
    {
        if (m_socket->isTransactionStarted())
            m_socket->commitTransaction();
        m_socket->skip(m_socket->bytesAvailable());
    }

    QTcpSocket* m_socket;
    QByteArray m_head;
    qint64 m_bodyLeft = 0;
    bool m_refused = false;
};

/// Guards every connection before the HTTP server reads from it.
class GuardedTcpServer final : public QTcpServer {
protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        new RequestGuard(socket);
        addPendingConnection(socket);
    }
};

} // namespace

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
        // As a server that fails after it carried the request out: not one byte of the reply goes out.
        if (reply.status == Reply::DROP) {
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

Listener::Listener(quint16 port, Handler handler) : m_server(std::make_unique<HttpServer>(std::move(handler)))
{
    auto tcp = std::make_unique<GuardedTcpServer>();
    if (!tcp->listen(QHostAddress::LocalHost, port))
        throw base::Error(QString("Port %1 is not free").arg(port));
    m_port = tcp->serverPort();
    m_server->bind(tcp.release());
}

Listener::~Listener() = default;

} // namespace devserver

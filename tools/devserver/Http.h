#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <functional>
#include <memory>

namespace devserver {

struct Request {
    QByteArray method;
    QUrl url;
    /// The `Range` header.
    QByteArray range;
    QByteArray body;

    QString queryValue(const QString& name) const;
};

struct Reply {
    /// In place of a status: close the connection before any byte of the reply.
    static constexpr int DROP = 0;

    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
};

/// Cuts a whole reply down to the single byte range that a `Range` header asks for.
Reply applyRange(Reply whole, const QByteArray& range);

/// Accepts requests on the loopback interface for as long as it lives.
class Listener {
public:
    /// May be kept and called later; does nothing once the client has gone.
    using Respond = std::function<void(const Reply&)>;
    using Handler = std::function<void(const Request&, const Respond&)>;

    /// The longest request body that is read: a longer one is refused from its header, before it is held.
    static constexpr qint64 MAX_BODY_BYTES = 32 * 1024 * 1024;

    /// Port 0 picks a free one. Throws when the port is taken.
    Listener(quint16 port, Handler handler);
    ~Listener();

    quint16 port() const { return m_port; }

private:
    class HttpServer;

    std::unique_ptr<HttpServer> m_server;
    quint16 m_port = 0;
};

} // namespace devserver

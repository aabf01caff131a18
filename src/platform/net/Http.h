#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace net {

/// Whether a request that failed with `error` (a Response's) cannot have reached the server, because no
/// connection to it was ever made. A connection that closed may have carried the request whole.
inline bool neverReachedServer(const QString& error)
{
    static const QStringList unsent{"ConnectionRefusedError",       "HostNotFoundError",
                                    "TemporaryNetworkFailureError", "NetworkSessionFailedError",
                                    "ProxyConnectionRefusedError",  "ProxyNotFoundError"};
    return unsent.contains(error);
}

struct Request {
    QUrl url;
    QByteArray method = "GET";
    QByteArray contentType;
    QByteArray body;
    /// Called as the answer arrives, with the bytes so far and the whole length (-1 while it is unknown),
    /// while the owner lives. It never throws.
    std::function<void(qint64 received, qint64 total)> progress;
};

struct Response {
    /// 0 when no complete answer arrived. A local file or resource that was read counts as 200.
    int status = 0;
    QByteArray body;
    /// Why the request failed; empty when it did not. Never holds the address, which may carry a secret.
    QString error;

    bool ok() const { return status >= 200 && status < 300; }
};

class Http {
public:
    using Answer = std::function<void(const Response&)>;

    virtual ~Http() = default;

    /// Answers exactly once and later, unless `owner` is destroyed first. What `answer` throws is logged.
    virtual void send(const Request& request, QObject* owner, Answer answer) = 0;

    void get(const QUrl& url, QObject* owner, Answer answer) { send({.url = url}, owner, std::move(answer)); }
};

using Fields = QList<std::pair<QString, QString>>;

/// "name=value&name=value" with both percent-encoded, for a query or a form body.
QByteArray encodeFields(const Fields& fields);

} // namespace net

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

/// Whether the network layer may send a request again by itself, as it does when a kept-alive connection
/// closes before any byte of the answer came.
enum class Resend { Allowed, Never };

struct Request {
    QUrl url;
    QByteArray method = "GET";
    QByteArray contentType;
    QByteArray body;
    /// `Never` for a write that the server may have carried out already: a connection that closes before
    /// its answer then fails the request.
    Resend resend = Resend::Allowed;
    /// An answer longer than this many bytes fails with `Response::TOO_LARGE` and is not read further; 0 for
    /// none.
    qint64 maxBytes = 0;
    /// Called as the answer arrives, with the bytes so far and the whole length (-1 while it is unknown),
    /// while the owner lives. It never throws.
    std::function<void(qint64 received, qint64 total)> progress;
};

struct Response {
    /// The error of an answer longer than its request allows.
    static constexpr char TOO_LARGE[] = "ContentTooLargeError";

    /// 0 when no complete answer arrived. A local file or resource that was read counts as 200.
    int status = 0;
    QByteArray body;
    /// Why the request failed; empty when it did not. Never holds the address, which may carry a secret.
    QString error;

    bool ok() const { return status >= 200 && status < 300; }
    bool tooLarge() const { return error == QLatin1String(TOO_LARGE); }
};

class Http {
public:
    using Answer = std::function<void(const Response&)>;

    virtual ~Http() = default;

    /// Answers exactly once and later, unless `owner` is destroyed first. What `answer` throws is logged.
    virtual void send(const Request& request, QObject* owner, Answer answer) = 0;

    /// Runs `task` later, once every request sent before has left the device whole or has ended, unless
    /// `owner` is destroyed first: for work that would otherwise hold a request back on this thread while its
    /// answer could already be on its way. What `task` throws is logged.
    virtual void afterSending(QObject* owner, std::function<void()> task);

    void get(const QUrl& url, QObject* owner, Answer answer) { send({.url = url}, owner, std::move(answer)); }
};

using Fields = QList<std::pair<QString, QString>>;

/// "name=value&name=value" with both percent-encoded, for a query or a form body.
QByteArray encodeFields(const Fields& fields);

} // namespace net

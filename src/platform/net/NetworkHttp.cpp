#include "platform/net/NetworkHttp.h"

#include "platform/base/Error.h"

#include <QMetaEnum>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>

namespace net {

namespace {

constexpr int STALL_TIMEOUT_MS = 60'000;

/// A request body that cannot be read a second time, so that the network layer fails the request rather
/// than sending it again.
class OneTimeBody final : public QIODevice {
public:
    explicit OneTimeBody(QByteArray body) : m_body(std::move(body)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return m_body.size(); }
    bool reset() override { return false; }
    bool seek(qint64 to) override { return to >= pos() && QIODevice::seek(to); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = qBound<qint64>(0, m_body.size() - pos(), maxSize);
        std::copy_n(m_body.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_body;
};

Response responseOf(QNetworkReply& reply, bool cutOff)
{
    if (cutOff)
        return {.error = Response::TOO_LARGE};
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::NoError)
        return {.status = status == 0 ? 200 : status, .body = reply.readAll()};
    if (status >= 400)
        return {.status = status, .body = reply.readAll(), .error = QString("HTTP status %1").arg(status)};
    return {.error = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error())};
}

/// Calls `out` once the whole request has been handed to the system, its body included. The network layer
/// reports a request sent once its header and the first part of its body are.
void whenOut(QNetworkReply* reply, qint64 bodySize, QObject* context, const std::function<void()>& out)
{
    if (bodySize == 0) {
        QObject::connect(reply, &QNetworkReply::requestSent, context, out);
        return;
    }
    QObject::connect(reply, &QNetworkReply::uploadProgress, context, [out](qint64 sent, qint64 total) {
        if (total > 0 && sent >= total)
            out();
    });
}

void configure(QNetworkAccessManager& network)
{
    network.setTransferTimeout(STALL_TIMEOUT_MS);
}

QNetworkReply* sendBody(QNetworkAccessManager& network, QNetworkRequest& outgoing, const Request& request)
{
    if (request.resend == Resend::Allowed)
        return network.sendCustomRequest(outgoing, request.method, request.body);
    auto* body = new OneTimeBody(request.body);
    outgoing.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    QNetworkReply* reply = network.sendCustomRequest(outgoing, request.method, body);
    body->setParent(reply);
    return reply;
}

} // namespace

NetworkHttp::NetworkHttp()
{
    configure(m_network);
}

void NetworkHttp::send(const Request& request, QObject* owner, Answer answer)
{
    if (request.method == "GET" || request.resend == Resend::Allowed) {
        start(m_network, request, owner, std::move(answer));
        return;
    }
    m_writes.push_back({request, owner, std::move(answer)});
    if (!m_writing)
        startWrite();
}

void NetworkHttp::startWrite()
{
    // A write that may not go out twice takes a connection of its own. On one kept alive from before, which
    // the server may have closed meanwhile, the network layer could deliver it only by sending it again, and
    // a write that never left the device would then fail as one that the server may have.
    auto* own = new QNetworkAccessManager(&m_network);
    configure(*own);
    own->setCookieJar(m_network.cookieJar());
    m_network.cookieJar()->setParent(&m_network);

    m_writing = true;
    Write write = std::move(m_writes.front());
    m_writes.pop_front();
    QNetworkReply* reply = start(*own, write.request, write.owner, std::move(write.answer));
    for (Waiting& waiting : m_waiting) {
        if (waiting.writes > 0) {
            --waiting.writes;
            waiting.leaving.append(reply);
        }
    }
    QObject::connect(reply, &QNetworkReply::finished, own, &QObject::deleteLater);

    // The next write waits until this one is out, not for its answer, so that the writes reach the server
    // in the order in which they were asked for.
    const auto next = [this, done = std::make_shared<bool>(false)] {
        if (std::exchange(*done, true))
            return;
        m_writing = false;
        if (!m_writes.empty())
            startWrite();
    };
    QObject::connect(reply, &QNetworkReply::requestSent, own, next);
    QObject::connect(reply, &QNetworkReply::finished, own, next);
}

void NetworkHttp::afterSending(QObject* owner, std::function<void()> task)
{
    m_waiting.push_back({owner, std::move(task), m_leaving, m_writes.size()});
    // Never at once, as the base class promises; and a request that has left already counts as none.
    QMetaObject::invokeMethod(
        &m_watch, [this] { runWhatHasWaitedEnough(); }, Qt::QueuedConnection);
}

void NetworkHttp::left(const QNetworkReply* reply)
{
    if (m_leaving.removeOne(reply)) {
        for (Waiting& waiting : m_waiting)
            waiting.leaving.removeOne(reply);
        runWhatHasWaitedEnough();
    }
}

void NetworkHttp::runWhatHasWaitedEnough()
{
    const auto waited = std::stable_partition(m_waiting.begin(), m_waiting.end(), [](const Waiting& waiting) {
        return waiting.owner && (!waiting.leaving.isEmpty() || waiting.writes > 0);
    });
    // A task may send or wait again.
    const std::vector<Waiting> ready(std::make_move_iterator(waited),
                                     std::make_move_iterator(m_waiting.end()));
    m_waiting.erase(waited, m_waiting.end());
    for (const Waiting& waiting : ready) {
        if (waiting.owner)
            base::guarded(waiting.task);
    }
}

QNetworkReply* NetworkHttp::start(QNetworkAccessManager& network, const Request& request, QObject* owner,
                                  Answer answer)
{
    QNetworkRequest outgoing(request.url);
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!request.contentType.isEmpty())
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);

    const bool isGet = request.method == "GET";
    QNetworkReply* reply = isGet ? network.get(outgoing) : sendBody(network, outgoing, request);
    m_leaving.append(reply);
    whenOut(reply, isGet ? 0 : request.body.size(), &m_watch, [this, reply] { left(reply); });
    QObject::connect(reply, &QNetworkReply::finished, &m_watch, [this, reply] { left(reply); });
    QObject::connect(reply, &QObject::destroyed, &m_watch, [this, reply] { left(reply); });

    // A download that nobody waits for is given up; anything else must still reach the server.
    if (isGet)
        QObject::connect(owner, &QObject::destroyed, reply, &QObject::deleteLater);
    if (request.progress && owner)
        QObject::connect(reply, &QNetworkReply::downloadProgress, owner, request.progress);

    // An answer that says or turns out to be too long is cut off before it is held whole.
    const auto cutOff = std::make_shared<bool>(false);
    if (const qint64 maxBytes = request.maxBytes; maxBytes > 0) {
        const auto check = [reply, cutOff, maxBytes](qint64 length) {
            if (length > maxBytes && !std::exchange(*cutOff, true))
                reply->abort();
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, check] {
            check(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [check](qint64 received, qint64) { check(received); });
    }
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, cutOff, owner = QPointer(owner), answer = std::move(answer)] {
                         reply->deleteLater();
                         if (owner)
                             base::guarded([&] { answer(responseOf(*reply, *cutOff)); });
                     });
    return reply;
}

} // namespace net

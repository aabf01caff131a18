#include "platform/net/NetworkHttp.h"

#include "platform/base/Error.h"

#include <QMetaEnum>
#include <QNetworkReply>
#include <QPointer>

namespace net {

namespace {

constexpr int STALL_TIMEOUT_MS = 60'000;

Response responseOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::NoError)
        return {.status = status == 0 ? 200 : status, .body = reply.readAll()};
    if (status >= 400)
        return {.status = status, .body = reply.readAll(), .error = QString("HTTP status %1").arg(status)};
    return {.error = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error())};
}

} // namespace

NetworkHttp::NetworkHttp()
{
    m_network.setTransferTimeout(STALL_TIMEOUT_MS);
}

void NetworkHttp::send(const Request& request, QObject* owner, Answer answer)
{
    QNetworkRequest outgoing(request.url);
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!request.contentType.isEmpty())
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);

    const bool isGet = request.method == "GET";
    QNetworkReply* reply =
        isGet ? m_network.get(outgoing) : m_network.sendCustomRequest(outgoing, request.method, request.body);

    // A download that nobody waits for is given up; anything else must still reach the server.
    if (isGet)
        QObject::connect(owner, &QObject::destroyed, reply, &QObject::deleteLater);
    if (request.progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, owner, request.progress);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, owner = QPointer(owner), answer = std::move(answer)] {
                         reply->deleteLater();
                         if (owner)
                             base::guarded([&] { answer(responseOf(*reply)); });
                     });
}

} // namespace net

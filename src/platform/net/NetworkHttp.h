#pragma once

#include "platform/net/Http.h"

#include <QNetworkAccessManager>
#include <QPointer>

#include <deque>

namespace net {

/// Certificate errors are never ignored, and a transfer that stands still for a minute fails. A write that
/// may not be sent twice goes out after the writes before it, on a connection of its own.
class NetworkHttp final : public Http {
public:
    NetworkHttp();

    void send(const Request& request, QObject* owner, Answer answer) override;

private:
    struct Write {
        Request request;
        QPointer<QObject> owner;
        Answer answer;
    };

    void startWrite();
    QNetworkReply* start(QNetworkAccessManager& network, const Request& request, QObject* owner,
                         Answer answer);

    QNetworkAccessManager m_network;
    /// The writes that may not go out twice and wait for the one that is going out.
    std::deque<Write> m_writes;
    bool m_writing = false;
};

} // namespace net

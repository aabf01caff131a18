#pragma once

#include "platform/net/Http.h"

#include <QNetworkAccessManager>

namespace net {

/// Certificate errors are never ignored, and a transfer that stands still for a minute fails.
class NetworkHttp final : public Http {
public:
    NetworkHttp();

    void send(const Request& request, QObject* owner, Answer answer) override;

private:
    QNetworkAccessManager m_network;
};

} // namespace net

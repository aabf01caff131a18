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
    /// A request's body reaches the network layer's own thread through this one, so a task that holds this
    /// thread holds back every request that is still leaving.
    void afterSending(QObject* owner, std::function<void()> task) override;

private:
    struct Write {
        Request request;
        QPointer<QObject> owner;
        Answer answer;
    };
    /// A task of `afterSending`, with the requests that it waits for.
    struct Waiting {
        QPointer<QObject> owner;
        std::function<void()> task;
        QList<const QNetworkReply*> leaving;
        /// Of the writes that were waiting to go out when it was asked for, those not yet started.
        std::size_t writes = 0;
    };

    void startWrite();
    QNetworkReply* start(QNetworkAccessManager& network, const Request& request, QObject* owner,
                         Answer answer);
    void left(const QNetworkReply* reply);
    void runWhatHasWaitedEnough();

    QNetworkAccessManager m_network;
    /// The writes that may not go out twice and wait for the one that is going out.
    std::deque<Write> m_writes;
    bool m_writing = false;
    /// The requests that have not yet left the device whole, nor ended.
    QList<const QNetworkReply*> m_leaving;
    std::vector<Waiting> m_waiting;
    /// What hears of the requests leaving; it goes first, so that the network layer, which ends its requests
    /// as it goes, tells nobody.
    QObject m_watch;
};

} // namespace net

/*
 * Stands in for the network and the credential store while keeping their asynchronous manner. A
 * request is recorded and counted in send, goes to the interceptor or to carry, and comes back
 * through one `deliver` callback, which lowers the count that Driver::flush waits on. In carry,
 * prepared answers win over the real network, which is used only for this machine.
 */
#include "tests/support/FakeDevice.h"

#include "platform/base/Error.h"

namespace support {

void WatchedHttp::send(const net::Request& asked, QObject* owner, Answer answer)
{
    requests.append(asked);
    ++inFlight;
    // Everything here is carried for the carrier, which outlives the owner.
    net::Request request = asked;
    if (asked.progress) {
        // The owner may be destroyed while the request runs, so progress is dropped once the
        // guarded pointer is null.
        request.progress = [owner = QPointer(owner), progress = asked.progress](qint64 received,
                                                                                qint64 total) {
            if (owner)
                progress(received, total);
        };
    }
    const auto deliver = [this, owner = QPointer(owner), answer](const net::Response& response) {
        // The count falls before the owner is checked; otherwise a request whose owner has died
        // would keep flush waiting. Each call lowers it, so an interceptor must answer exactly
        // once.
        --inFlight;
        if (owner)
            base::guarded([&] { answer(response); });
    };

    if (intercept)
        intercept(
            request, [this, request](Answer passed) { carry(request, std::move(passed)); }, deliver);
    else
        carry(request, deliver);
}

void WatchedHttp::carry(const net::Request& request, Answer deliver)
{
    // The query is cut off to match the keys of `m_served`, so `serve` must be given an address
    // without one.
    const QString address = request.url.toString(QUrl::RemoveQuery);
    const QString host = request.url.host();
    if (!m_served.contains(address) && (host.isEmpty() || host == u"127.0.0.1"))
        return m_network.send(request, &m_carrier, deliver);

    const net::Response response = m_served.value(address, {.error = "HostNotFoundError"});
    // Queued, so that an answer never arrives before send has returned, just as with a real
    // network.
    QMetaObject::invokeMethod(
        &m_carrier,
        [deliver, response, progress = request.progress] {
            // An answer made here arrives in one piece.
            if (progress && response.status != 0)
                progress(response.body.size(), response.body.size());
            deliver(response);
        },
        Qt::QueuedConnection);
}

void WatchedHttp::serve(const QString& url, const QByteArray& body, int status)
{
    // A status of 200 leaves the error empty; 404 gives "HTTP status 404".
    m_served.insert(url, {status, body, status == 200 ? QString() : QString("HTTP status %1").arg(status)});
}

void MemoryCredentialStore::read(const QString& key, QObject* owner, Answer answer)
{
    // The secret is looked up now and delivered later, so a write in between does not change the
    // answer. A missing key gives nullopt, which differs from a stored empty secret. The queued
    // call is dropped if the owner dies first.
    const auto secret = secrets.contains(key) ? std::optional(secrets.value(key)) : std::nullopt;
    const auto deliver = [answer, secret] { base::guarded([&] { answer(secret); }); };
    QMetaObject::invokeMethod(owner, deliver, Qt::QueuedConnection);
}

FakeDevice::FakeDevice()
{
    runtime = {.version = "AND 13,0,0,0",
               .language = "en",
               .operatingSystem = "Linux",
               .applicationVersion = "1.0.0",
               .windowSize = {1024, 768}};
}

} // namespace support

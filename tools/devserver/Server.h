#pragma once

#include "devserver/Gateway.h"

namespace devserver {

/// Stands in for the results server and the content host, on the loopback interface.
class Server {
public:
    /// Starts listening. Throws when the site, the database or the port is not to be had.
    explicit Server(Options options);
    virtual ~Server() = default;

    /// Closes every connection and refuses new ones; the data stay.
    void stop() { m_listener.reset(); }
    /// Listens again, on the same port.
    void start();

    quint16 port() const { return m_port; }
    /// "http://127.0.0.1:port" followed by `path`.
    QString url(const QString& path = "/") const;

    Backend& backend() { return m_backend; }

protected:
    virtual void handleRequest(const Request& request, const Listener::Respond& respond);
    virtual Outcome handleCall(const Call& call, const QString& language);

private:
    Reply route(const Request& request);

    Backend m_backend;
    quint16 m_port;
    std::unique_ptr<Listener> m_listener;
};

} // namespace devserver

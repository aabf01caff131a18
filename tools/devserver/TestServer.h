#pragma once

#include "devserver/Server.h"

#include <QMap>

namespace devserver {

/// The server as tests use it: it records what it is asked and misbehaves on demand.
///
/// A `target` is the name of a remote operation ("writeScore") or the end of a path ("reading/tips.xml").
/// A rule holds until `restore`.
class TestServer final : public Server {
public:
    /// On a free port, with a database in memory, passwords that are quick to hash, and a clock that stands
    /// where the tests' virtual time begins.
    static Options quickOptions(const QString& contentFolder);

    explicit TestServer(Options options) : Server(std::move(options)) {}

    /// In order of arrival.
    const std::vector<Request>& requests() const { return m_requests; }
    std::vector<Request> requests(const QString& pathEnd) const;
    const std::vector<Call>& calls() const { return m_calls; }
    std::vector<Call> calls(const QString& operation) const;
    /// The operation of every call.
    QStringList operations() const;
    void clearRecord();

    /// The operation is not carried out; this is its answer.
    void answer(const QString& operation, const amf::Value& result);
    void fail(const QString& operation, const amf::Fault& fault = {"999", "The test made this call fail"});

    /// The request is carried out, but this is sent in place of its reply.
    void replyWith(const QString& target, const Reply& reply);
    /// Puts a file in place, or another in place of a file. "xhtmlLoad" sees it too, but merges no scores.
    void serve(const QString& pathEnd, const QByteArray& body) { replyWith(pathEnd, {.body = body}); }
    void garble(const QString& target) { replyWith(target, {.body = "<\xff not what was asked for"}); }
    void drop(const QString& target) { replyWith(target, {.status = Reply::DROP}); }

    /// The request is carried out, but its reply waits.
    void hold(const QString& target) { m_held[target]; }
    qsizetype heldCount(const QString& target) const { return m_held.value(target).size(); }
    /// Of all targets.
    qsizetype heldCount() const;
    /// Sends one waiting reply, counted from the oldest, and goes on holding.
    void releaseOne(const QString& target, qsizetype index = 0);

    /// Ends every rule for the target and sends its waiting replies.
    void restore(const QString& target);

    /// The learner with that address; throws when there is none.
    Learner learner(const QString& email);

private:
    void handleRequest(const Request& request, const Listener::Respond& respond) override;
    Outcome handleCall(const Call& call, const QString& language) override;

    std::vector<Request> m_requests;
    std::vector<Call> m_calls;
    QMap<QString, Outcome> m_outcomes;
    QMap<QString, Reply> m_replies;
    QMap<QString, QList<std::function<void()>>> m_held;
};

} // namespace devserver

/*
 * Records each request and remote call, then lets rules keyed by target change what happens.
 * handleRequest passes the request to the base server; a remote call made on the way lands in
 * handleCall, which may answer it from m_outcomes. The finished reply returns through a callback
 * that may swap it by m_replies and then sends it or queues it in m_held.
 */
#include "devserver/TestServer.h"

#include "platform/base/Error.h"

namespace devserver {

namespace {

// Keys are tried in sorted order and the first match wins, by exact operation or by path ending:
// "tips.xml" matches "/reading/tips.xml". The pointer refers into the map, so it is good only
// while that entry stays.
template <class Rule>
Rule* findRule(QMap<QString, Rule>& rules, const QString& operation, const QString& path)
{
    for (auto rule = rules.begin(); rule != rules.end(); ++rule) {
        if (rule.key() == operation || path.endsWith(rule.key()))
            return &*rule;
    }
    return nullptr;
}

} // namespace

Options TestServer::quickOptions(const QString& contentFolder)
{
    return {.contentFolder = contentFolder, .passwordIterations = 1, .clock = [] {
                return QDateTime({2025, 3, 3}, {10, 0});
            }};
}

std::vector<Request> TestServer::requests(const QString& pathEnd) const
{
    std::vector<Request> matching = m_requests;
    std::erase_if(matching, [&](const Request& request) { return !request.url.path().endsWith(pathEnd); });
    return matching;
}

std::vector<Call> TestServer::calls(const QString& operation) const
{
    std::vector<Call> matching = m_calls;
    std::erase_if(matching, [&](const Call& call) { return call.operation != operation; });
    return matching;
}

QStringList TestServer::operations() const
{
    QStringList names;
    for (const Call& call : m_calls)
        names.append(call.operation);
    return names;
}

void TestServer::clearRecord()
{
    m_requests.clear();
    m_calls.clear();
}

void TestServer::answer(const QString& operation, const amf::Value& result)
{
    m_outcomes.insert(operation, result);
}

void TestServer::fail(const QString& operation, const amf::Fault& fault)
{
    m_outcomes.insert(operation, fault);
}

void TestServer::replyWith(const QString& target, const Reply& reply)
{
    m_replies.insert(target, reply);
}

qsizetype TestServer::heldCount() const
{
    qsizetype count = 0;
    for (const auto& replies : m_held)
        count += replies.size();
    return count;
}

void TestServer::releaseOne(const QString& target, qsizetype index)
{
    // An unheld target counts 0 and throws here, before m_held[target] could insert an empty list,
    // which would itself start a hold.
    if (index >= heldCount(target))
        throw base::Error("No such reply is held for " + target);
    m_held[target].takeAt(index)();
}

void TestServer::restore(const QString& target)
{
    m_outcomes.remove(target);
    m_replies.remove(target);
    // take removes the list before anything is sent, so the hold is already over when the replies
    // go out, oldest first.
    for (const auto& send : m_held.take(target))
        send();
}

Learner TestServer::learner(const QString& email)
{
    if (const auto found = backend().database.findLearner(Database::Key::Email, email))
        return *found;
    throw base::Error("No learner has the address " + email);
}

void TestServer::handleRequest(const Request& request, const Listener::Respond& respond)
{
    m_requests.push_back(request);
    const size_t callsBefore = m_calls.size();

    // The callback borrows callsBefore by reference, so it has to run before this method returns.
    // A grown m_calls means that this request made a call; otherwise the operation is empty and
    // rules match by path.
    Server::handleRequest(request, [&](const Reply& ordinary) {
        const QString operation = m_calls.size() > callsBefore ? m_calls.back().operation : QString();
        const Reply* substitute = findRule(m_replies, operation, request.url.path());
        // bind_front copies the responder and the chosen reply, so a held reply outlives this
        // request and later replyWith calls don't alter it.
        const auto send = std::bind_front(respond, substitute ? *substitute : ordinary);
        if (auto* waiting = findRule(m_held, operation, request.url.path()))
            waiting->append(send);
        else
            send();
    });
}

Outcome TestServer::handleCall(const Call& call, const QString& language)
{
    // Recorded before the rules are consulted, so calls that are made to fail are listed too.
    m_calls.push_back(call);
    if (const auto outcome = m_outcomes.constFind(call.operation); outcome != m_outcomes.cend())
        return *outcome;
    if (call.operation == "xhtmlLoad") {
        if (const Reply* file = findRule(m_replies, {}, call.argument(0)["filename"].toString()))
            return amf::Value(QString::fromUtf8(file->body));
    }
    return Server::handleCall(call, language);
}

} // namespace devserver

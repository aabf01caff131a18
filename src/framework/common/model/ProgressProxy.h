#pragma once

#include "framework/common/model/RemoteProxy.h"

namespace kvt {
class Account;
}
namespace lumio {
struct ExerciseMark;
}

namespace common {

class User;

/// The learner's session on the results server, and the scores written in it. Every failure is fatal, but
/// for a score that never reached the server: that one waits, for this run, until its learner is back.
class ProgressProxy : public RemoteProxy {
public:
    static constexpr char NAME[] = "ProgressProxy";

    ProgressProxy() : RemoteProxy(NAME) {}

    void startSession(const User& user, const kvt::Account& account);
    void updateSession();
    void stopSession();
    void writeScore(const lumio::ExerciseMark& mark);
    void sessionIdChanged(const QString& id);
    /// Who a kept write belongs to; empty for nobody, whose writes are not kept.
    static QString learnerOf(const User* user);
    /// Scores that wait for the network.
    qsizetype keptCount() const { return std::ssize(m_kept); }

    /// Late results belong to a learner who has left, and must not reach the next one's menu.
    void reset() { dropAwaitedResults(); }

protected:
    void onDelegateResult(const QString& operation, const amf::Value& result) override;

private:
    /// A score as the learner finished it; the session is the one of the moment it is sent.
    struct Score {
        QString learner;
        QString dateText;
        amf::Value mark;
        amf::Value timeZone;
    };

    static amf::Value sessionID();
    void send(const Score& score);
    void keep(const Score& score);
    /// Sends, under the session just started, what its learner finished while the network was gone.
    void sendKeptWrites();

    std::vector<Score> m_kept;
};

} // namespace common

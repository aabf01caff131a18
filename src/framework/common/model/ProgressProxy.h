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

/// The learner's session on the results server, and the scores written in it. Every failure is fatal.
class ProgressProxy : public RemoteProxy {
public:
    static constexpr char NAME[] = "ProgressProxy";

    ProgressProxy() : RemoteProxy(NAME) {}

    void startSession(const User& user, const kvt::Account& account);
    void updateSession();
    void stopSession();
    void writeScore(const lumio::ExerciseMark& mark);
    void sessionIdChanged(const QString& id);

    /// Late results belong to a learner who has left, and must not reach the next one's menu.
    void reset() { dropAwaitedResults(); }

protected:
    void onDelegateResult(const QString& operation, const amf::Value& result) override;

private:
    static amf::Value sessionID();
};

} // namespace common

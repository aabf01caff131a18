#pragma once

#include "framework/common/model/RemoteProxy.h"
#include "framework/common/vo/manageable/Group.h"
#include "framework/common/vo/manageable/User.h"
#include "framework/lumio/vo/UserUpdate.h"

namespace common {

/// Signs learners in and out, registers them and keeps their record.
class LoginProxy : public RemoteProxy {
public:
    static constexpr char NAME[] = "LoginProxy";

    LoginProxy() : RemoteProxy(NAME) {}

    /// The key of a learner's language in the local store's object "settings".
    static QString languagePreferenceKey(const User& user)
    {
        return "preferences.languageCode." + user.userID;
    }

    /// The learner who signed in last, also after signing out; null before the first.
    std::shared_ptr<User> user() const { return m_user; }
    std::shared_ptr<Group> group() const { return m_group; }
    const amf::Array& groupTrees() const { return m_groupTrees; }
    bool isSignedIn() const { return m_phase == Phase::SignedIn; }
    /// Nobody is signed in, nor on the way in.
    bool isSignedOut() const { return m_phase == Phase::SignedOut || m_phase == Phase::SigningOut; }

    /// Anonymously without a `user`. Answers LOGGED_IN or INVALID_LOGIN.
    void login(const std::optional<User>& user, int loginOption, bool verified = true);
    /// Registers `user` and signs them in, or answers ADD_USER_FAILED.
    void addUser(const User& user, int loginOption);
    /// Answers USER_UPDATED or UPDATE_FAILED.
    void updateUser(const lumio::UserUpdate& changes);
    /// Answers LOGGED_OUT or EXITED, whatever the server says. Scores that are on their way go first.
    void logout();

protected:
    void onDelegateResult(const QString& operation, const amf::Value& result) override;
    void onDelegateFault(const QString& operation, const amf::Fault& fault) override;

private:
    enum class Phase { SignedOut, SigningIn, SignedIn, SigningOut };

    void beginSignIn(const QString& password);
    void callLogin(const std::optional<User>& user, int loginOption, bool verified);
    void onLoginResult(const amf::Value& result);
    void acceptLogin(const amf::Value& result, std::shared_ptr<Group> group, std::shared_ptr<User> user);
    void onLoginFault(const amf::Fault& fault);
    void rejectLogin(std::shared_ptr<LumioError> error);
    void registerHostLearner();
    void onUserAdded(const amf::Value& result);
    void finishLogout(bool justAnonymous);

    std::shared_ptr<User> m_user;
    std::shared_ptr<Group> m_group;
    amf::Array m_groupTrees;
    Phase m_phase = Phase::SignedOut;
    /// The password of the sign-in under way, since a server need not send it back.
    QString m_sentPassword;
    bool m_hostLearnerRegistered = false;
    bool m_logoutJustAnonymous = false;
};

} // namespace common

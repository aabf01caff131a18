#include "framework/common/model/LoginProxy.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/common/model/MemoryProxy.h"
#include "framework/common/model/ProgressProxy.h"
#include "framework/common/vo/content/Bookmark.h"
#include "framework/kvt/vo/account/Account.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/SCORMProxy.h"
#include "platform/base/Logger.h"

namespace common {

namespace LXNotifications = lumio::LXNotifications;
using lumio::SCORMProxy;

namespace {

const auto logger = base::Logger::of<LoginProxy>();

constexpr char LOGIN[] = "login";
constexpr char LOGOUT[] = "logout";
constexpr char ADD_USER[] = "addUser";
constexpr char UPDATE_USER[] = "updateUser";

/// Null when the option names no way of signing in.
amf::Value credentialsOf(const User& user, int loginOption)
{
    const auto withPassword = [&](const char* name, const QString& key) {
        return amf::Value::object({{name, key}, {"password", amf::textOrNull(user.password)}});
    };
    if (loginOption & (Config::LOGIN_BY_NAME | Config::LOGIN_BY_NAME_AND_ID))
        return withPassword("username", user.name);
    if (loginOption & Config::LOGIN_BY_ID)
        return withPassword("studentID", user.studentID);
    if (loginOption & Config::LOGIN_BY_EMAIL)
        return withPassword("email", user.email);
    return {};
}

amf::Value rootIDsOf(const Config& config)
{
    if (config.subRoots().isEmpty())
        return config.rootID() == 0 ? amf::Value() : amf::Array{config.rootID()};
    const QStringList ids = config.subRoots().split(',');
    return amf::Array(ids.begin(), ids.end());
}

void mergeDirectStart(Config& config, const Bookmark& bookmark)
{
    if (config.courseID.isEmpty())
        config.courseID = bookmark.course;
    if (!config.startingPoint.isEmpty())
        config.startingPoint += ',';
    config.startingPoint += bookmark.startingPoint();
}

} // namespace

void LoginProxy::login(const std::optional<User>& user, int loginOption, bool verified)
{
    m_hostLearnerRegistered = false;
    beginSignIn(user ? user->password : QString());
    callLogin(user, loginOption, verified);
}

void LoginProxy::addUser(const User& user, int loginOption)
{
    beginSignIn(user.password);
    const Config& config = proxy<ConfigProxy>().getConfig();
    call(ADD_USER,
         {user.toValue(), loginOption, config.rootID(), config.group ? config.group->toValue() : nullptr});
}

void LoginProxy::beginSignIn(const QString& password)
{
    // Only the latest attempt counts, or one learner could be remembered with another's password.
    dropAwaitedResults();
    m_phase = Phase::SigningIn;
    m_sentPassword = password;
}

void LoginProxy::callLogin(const std::optional<User>& user, int loginOption, bool verified)
{
    const auto& configProxy = proxy<ConfigProxy>();
    const Config& config = configProxy.getConfig();

    amf::Value credentials;
    if (user) {
        credentials = credentialsOf(*user, loginOption);
        if (credentials.isNull()) {
            sendNotification(CommonNotifications::LUMIO_ERROR,
                             proxy<CopyProxy>().getLumioErrorForId("errorInvalidLoginOption",
                                                                   {{"loginOption", loginOption}}));
            return;
        }
        if (!config.ip.isEmpty())
            credentials = credentials.with("ip", config.ip);
    }
    if (config.signInAs == Title::SIGNIN_ANONYMOUS)
        credentials = nullptr;

    call(LOGIN, {credentials, loginOption, verified, rootIDsOf(config), config.productCode,
                 configProxy.getDbHost()});
}

void LoginProxy::updateUser(const lumio::UserUpdate& changes)
{
    if (!isSignedIn())
        return;
    if (!changes.password.isEmpty())
        m_user->password = changes.password;
    if (!changes.examDate.isEmpty())
        m_user->birthday = changes.examDate;
    if (!changes.email.isEmpty())
        m_user->email = changes.email;
    call(UPDATE_USER, {m_user->toValue(), proxy<ConfigProxy>().getRootID()});
}

void LoginProxy::logout()
{
    auto& config = proxy<ConfigProxy>();
    dropAwaitedResults();
    m_phase = Phase::SigningOut;
    m_sentPassword.clear();
    m_logoutJustAnonymous = config.isAccountJustAnonymous();

    // Requests can overtake each other, and the server refuses writes that arrive after the logout.
    const auto send = [this, sessionID = config.getConfig().sessionID] {
        if (m_phase == Phase::SigningOut)
            call(LOGOUT, {amf::textOrNull(sessionID), m_logoutJustAnonymous});
    };
    proxy<ProgressProxy>().whenAnswered([send] { proxy<MemoryProxy>().whenAnswered(send); });

    if (config.getConfig().scorm)
        proxy<SCORMProxy>().terminate();
    config.rememberedSignIn().clear();
}

void LoginProxy::onDelegateResult(const QString& operation, const amf::Value& result)
{
    if (operation == LOGIN)
        onLoginResult(result);
    else if (operation == LOGOUT)
        finishLogout(result["justAnonymous"].toBool());
    else if (operation == ADD_USER)
        onUserAdded(result);
    else if (operation == UPDATE_USER)
        sendNotification(LXNotifications::USER_UPDATED, result);
    else
        RemoteProxy::onDelegateResult(operation, result);
}

void LoginProxy::onDelegateFault(const QString& operation, const amf::Fault& fault)
{
    if (reportLostAuthentication(fault))
        return;

    if (operation == LOGIN)
        onLoginFault(fault);
    else if (operation == LOGOUT)
        finishLogout(m_logoutJustAnonymous);
    else if (operation == ADD_USER)
        sendNotification(CommonNotifications::ADD_USER_FAILED, errorFor(fault, false));
    else if (operation == UPDATE_USER)
        sendNotification(CommonNotifications::UPDATE_FAILED);
    sendNotification(CommonNotifications::TRACE_ERROR, fault.text);
}

void LoginProxy::onLoginResult(const amf::Value& result)
{
    if (!result.toBool()) {
        sendNotification(CommonNotifications::INVALID_LOGIN, nullptr);
        return;
    }

    const bool isFatal = proxy<ConfigProxy>().isAccountJustAnonymous();
    if (const amf::Value& error = result["error"]; error["errorNumber"].toInt() > 0) {
        rejectLogin(
            LumioError::create(error["errorNumber"].toString(), error["errorContext"].toString(), isFatal));
        return;
    }

    const auto group = Group::fromValue(result["group"]);
    const auto user =
        group->children().empty() ? nullptr : std::dynamic_pointer_cast<User>(group->children().front());
    const bool lacksTitle = result["account"].isObject() && result["account"]["titles"].elements().empty();
    if (!user || lacksTitle)
        rejectLogin(proxy<CopyProxy>().getLumioErrorForId("errorIncompleteLogin", {}, isFatal));
    else
        acceptLogin(result, group, user);
}

void LoginProxy::acceptLogin(const amf::Value& result, std::shared_ptr<Group> group,
                             std::shared_ptr<User> user)
{
    m_phase = Phase::SignedIn;
    m_user = std::move(user);
    m_group = std::move(group);
    m_groupTrees = result["groupTrees"].elements();

    Config& config = proxy<ConfigProxy>().getConfig();
    const QString password = m_user->password.isEmpty() ? m_sentPassword : m_user->password;
    m_sentPassword.clear();
    if (config.rememberLogin && !m_user->isAnonymous())
        proxy<ConfigProxy>().rememberedSignIn().remember(
            {m_user->name, m_user->studentID, m_user->email, password});
    config.mergeUser(*m_user);

    if (result["account"].isObject()) {
        logger.info("rootID changed from {0} to {1}", config.rootID(), result["rootID"].toNumber());
        config.mergeAccountData(result);
    }

    // After the merge, which sets the title's language.
    const QString language =
        device().localStore->value("settings", languagePreferenceKey(*m_user)).toString();
    if (!m_user->isAnonymous() && !language.isEmpty())
        sendNotification(LXNotifications::LANGUAGE_CHANGE, language);

    if (const QString position = result["memory"]["directStart"].toString(); !position.isEmpty())
        mergeDirectStart(config, Bookmark(position));
    sendNotification(CommonNotifications::LOGGED_IN, result);
}

void LoginProxy::onLoginFault(const amf::Fault& fault)
{
    auto& config = proxy<ConfigProxy>();
    const auto error = errorFor(fault, config.isAccountJustAnonymous());
    if (error->errorNumber != proxy<CopyProxy>().getCodeForId("errorNoSuchUser")) {
        rejectLogin(error);
    } else if (!proxy<SCORMProxy>().initialised()) {
        error->isFatal = false;
        rejectLogin(error);
    } else if (std::exchange(m_hostLearnerRegistered, true)) {
        rejectLogin(error);
    } else {
        config.rememberedSignIn().clear();
        registerHostLearner();
    }
}

void LoginProxy::rejectLogin(std::shared_ptr<LumioError> error)
{
    proxy<ConfigProxy>().rememberedSignIn().clear();
    sendNotification(CommonNotifications::INVALID_LOGIN, error);
}

void LoginProxy::registerHostLearner()
{
    auto& host = proxy<SCORMProxy>();
    const auto account = proxy<ConfigProxy>().getAccount();
    User user = User::buildUser({host.scorm()->studentName, host.scorm()->studentID});
    if (account->loginOption & Config::LOGIN_BY_EMAIL)
        user.email = host.email();
    sendNotification(CommonNotifications::ADD_USER,
                     LoginEvent{user, account->loginOption, account->requiresPassword()});
}

void LoginProxy::onUserAdded(const amf::Value& result)
{
    if (!result.isObject()) {
        sendNotification(CommonNotifications::ADD_USER_FAILED, nullptr);
        return;
    }
    User user = User::fromValue(result);
    if (user.password.isEmpty())
        user.password = m_sentPassword;
    const auto account = proxy<ConfigProxy>().getAccount();
    beginSignIn(user.password);
    callLogin(user, account->loginOption, account->requiresPassword());
}

void LoginProxy::finishLogout(bool justAnonymous)
{
    if (m_phase != Phase::SigningOut)
        return;
    m_phase = Phase::SignedOut;
    sendNotification(justAnonymous ? CommonNotifications::EXITED : CommonNotifications::LOGGED_OUT);
}

} // namespace common

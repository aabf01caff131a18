/*
 * Gathers the configuration in stages and derives from it how the learner may sign in and where to
 * start. The file and the runtime parameters come first, then the gateway and a remembered login,
 * and only then is the configuration announced. The account follows on a separate request, whose
 * answer is merged, replaced by a placeholder or reported as an error. All stages write to the one
 * `m_config`, which the direct login and the direct start read and `reset` prepares for the next
 * learner.
 */
#include "framework/common/model/ConfigProxy.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/common/vo/manageable/Group.h"
#include "framework/kvt/vo/account/Account.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/model/SCORMProxy.h"
#include "framework/textLayout/vo/XHTML.h"
#include "framework/util/DateUtil.h"
#include "platform/base/Logger.h"
#include "platform/mvc/Facade.h"
#include "platform/xml/Parser.h"

#include <QFont>
#include <QGuiApplication>

namespace common {

namespace LXNotifications = lumio::LXNotifications;
using lumio::SCORMProxy;

namespace {

const auto logger = base::Logger::of<ConfigProxy>();

constexpr char GET_IP_MATCH[] = "getIPMatch";
constexpr char GET_ACCOUNT_SETTINGS[] = "getAccountSettings";
constexpr device::Milliseconds DUMMY_ACCOUNT_DELAY{100};

} // namespace

ConfigProxy::ConfigProxy() : RemoteProxy(NAME), m_config(device()), m_remembered(device())
{
    // A language set in the configuration, at whatever stage, goes straight on to the copy texts.
    base::on(&m_config, &Config::languageCodeSet, this,
             [](const QString& code) { proxy<CopyProxy>().setLanguageCode(code); });
}

void ConfigProxy::loadConfig(const QString& filename)
{
    logger.info("Open config file: {0}", filename);
    // The time in milliseconds makes each request's address a new one, so that no cached copy of
    // the file is used.
    const QString cacheBuster = "?cache=" + QString::number(device().scheduler->now().toMSecsSinceEpoch());
    const QUrl url = device().runtime.applicationFolder.resolved(QUrl(filename + cacheBuster));
    device().http->get(url, this, [this](const net::Response& response) {
        if (response.ok())
            onConfigLoadComplete(response.body);
        else
            logger.error("Problem loading the config file: {0}", response.error);
    });
}

void ConfigProxy::onConfigLoadComplete(const QByteArray& file)
{
    // Both merges must come before the gateway is set below, which is built from their result.
    m_config.mergeFileData(xml::parseBytes(file));
    m_config.mergeParameters(device().runtime.parameters);

    delegates::RemoteDelegate::setGateway(m_config.remoteGateway + "gateway.php",
                                          {{"PHPSESSID", m_config.phpSessionID()}});
    delegates::RemoteDelegate::setService(m_config.remoteService);
    facade().removeCommand(LXNotifications::ACTIVITY_TIMER_RESET);

    // Whoever hears of the configuration asks for the direct login at once, so the password must be there.
    const auto announce = [] {
        sendNotification(LXNotifications::NETWORK_CHECK_AVAILABILITY);
        sendNotification(CommonNotifications::CONFIG_LOADED);
    };
    if (m_config.rememberLogin)
        m_remembered.load(this, announce);
    else
        announce();
}

void ConfigProxy::getApplicationParameters()
{
    if (m_config.scorm)
        proxy<SCORMProxy>().initialise();

    amf::Members query{{"dbHost", getDbHost()}, {"productCode", m_config.productCode}};
    // The address decides only when a login option is set and neither a prefix nor a root ID names
    // the account. With the prefix "abc" the settings are requested directly.
    if (m_config.loginOption != 0 && m_config.prefix.isEmpty() && getRootID() == 0) {
        query.emplace_back("ip", amf::textOrNull(m_config.ip));
        call(GET_IP_MATCH, {amf::Value::object(query)});
    } else {
        query.emplace_back("prefix", amf::textOrNull(m_config.prefix));
        query.emplace_back("rootID", getRootID());
        call(GET_ACCOUNT_SETTINGS, {amf::Value::object(query)});
    }
}

void ConfigProxy::onDelegateResult(const QString& operation, const amf::Value& result)
{
    // An empty answer means different things: for the address lookup it is a normal outcome and
    // leads to the placeholder, for the account settings it is an error.
    if (operation != GET_IP_MATCH && operation != GET_ACCOUNT_SETTINGS)
        RemoteProxy::onDelegateResult(operation, result);
    else if (result.toBool())
        mergeAccount(result);
    else if (operation == GET_IP_MATCH)
        createDummyAccount();
    else
        sendNotification(CommonNotifications::CONFIG_ERROR,
                         LumioError::create({}, "Unable to read from database"));
}

void ConfigProxy::onDelegateFault(const QString& operation, const amf::Fault& fault)
{
    // A lost authentication is dealt with by this call alone, so neither an error nor a trace
    // follows.
    if (reportLostAuthentication(fault))
        return;

    const auto error = errorFor(fault);
    // This one error code says the same as an empty answer to the lookup, and is treated alike.
    if (operation == GET_IP_MATCH &&
        error->errorNumber == proxy<CopyProxy>().getCodeForId("errorNoPrefixOrRoot"))
        createDummyAccount();
    else
        sendNotification(CommonNotifications::CONFIG_ERROR, error);
    sendNotification(CommonNotifications::TRACE_ERROR, fault.text);
}

void ConfigProxy::mergeAccount(const amf::Value& data)
{
    m_config.mergeAccountData(data);
    // The language is read after the merge, so that the account's data can have a say in it;
    // tablets keep their font.
    if (m_config.languageCode() == u"ZH" && !isPlatformTablet())
        QGuiApplication::setFont(QFont("SimHei"));

    // Merged data can carry an error of its own, and then the account is not announced as loaded.
    if (m_config.anyError())
        sendNotification(CommonNotifications::CONFIG_ERROR, std::make_shared<LumioError>(m_config.error));
    else
        sendNotification(CommonNotifications::ACCOUNT_LOADED);
}

void ConfigProxy::createDummyAccount()
{
    m_config.account = kvt::Account::placeholder(m_config.loginOption);
    // The delay lets the current call return before anyone hears of the account.
    device().scheduler->after(DUMMY_ACCOUNT_DELAY, this,
                              [] { sendNotification(CommonNotifications::ACCOUNT_LOADED); });
}

void ConfigProxy::reset()
{
    m_config.account = kvt::Account::placeholder(m_config.loginOption);
    m_config.group = std::make_shared<Group>();
    // The product and the menu return to the configured ones, because signing in may have put the
    // learner's choice in their place.
    m_config.productCode = m_config.configProductCode;
    m_config.paths.menuFilename = m_config.configFilename;
    for (QString* field :
         {&m_config.userID, &m_config.username, &m_config.email, &m_config.studentID, &m_config.password,
          &m_config.sessionID, &m_config.startingPoint, &m_config.courseID, &m_config.prefix})
        field->clear();
    m_config.clearPhpSessionID();
    m_config.noLogin = false;
    m_directStartCleared = false;

    // This must follow the loop above, which has emptied the prefix. Retained parameters without a
    // prefix are not merged at all.
    if (const Config::Parameters retained = m_config.retainedParameters; retained.contains("prefix"))
        m_config.mergeParameters(retained);
}

int ConfigProxy::getLoginOption() const
{
    // The configuration's option wins, and the account's counts only when that is 0. If there is
    // no account either, the result is 0.
    return m_config.loginOption == 0 && m_config.account ? m_config.account->loginOption
                                                         : m_config.loginOption;
}

ConfigProxy::DateFormatter ConfigProxy::getDateFormatter()
{
    return [](const QDateTime& date) { return util::DateUtil::formatDate(date, "d MMMM yyyy"); };
}

std::optional<LoginEvent> ConfigProxy::getDirectLogin()
{
    const kvt::Account* account = m_config.account.get();
    // Here the account's option comes first, the reverse of `getLoginOption`: 4 in the account and
    // 1 in the configuration give 4.
    const int option = account && account->loginOption != 0 ? account->loginOption : m_config.loginOption;
    const auto request = [&](std::optional<User> user) {
        return LoginEvent{std::move(user), option, account && account->requiresPassword()};
    };
    // One shared bit is enough, so a user name fits whether the option asks for the name alone or
    // for name and ID.
    const auto fits = [&](const QString& field, int bits) { return !field.isEmpty() && (option & bits); };

    // The sources are tried in order of precedence, and the first that fits is used: remembered
    // details, configured details, anonymous, then the host.
    if (m_config.rememberLogin && m_remembered.details())
        return request(User::buildUser(*m_remembered.details()));

    if (fits(m_config.username, Config::LOGIN_BY_NAME | Config::LOGIN_BY_NAME_AND_ID) ||
        fits(m_config.studentID, Config::LOGIN_BY_ID) || fits(m_config.email, Config::LOGIN_BY_EMAIL))
        return request(
            User::buildUser({m_config.username, m_config.studentID, m_config.email, m_config.password}));

    if (m_config.noLogin && !isBuilderService()) {
        // Asking for the login has an effect here: the configuration now records an anonymous
        // sign-in.
        m_config.signInAs = Title::SIGNIN_ANONYMOUS;
        return request(std::nullopt);
    }

    if (auto& host = proxy<SCORMProxy>(); m_config.scorm && host.initialised())
        return request(User::buildUser({host.scorm()->studentName, host.scorm()->studentID, host.email()}));

    return std::nullopt;
}

bool ConfigProxy::mayLogInDirectly() const
{
    // This is a looser test than `getDirectLogin`, which also checks the option's bits, the
    // service and whether the host is initialised. True therefore does not promise a request.
    return (m_config.rememberLogin && m_remembered.details()) || !m_config.username.isEmpty() ||
           !m_config.studentID.isEmpty() || !m_config.email.isEmpty() || m_config.noLogin || m_config.scorm;
}

DirectStart ConfigProxy::getDirectStart()
{
    if (m_directStartCleared)
        return {};

    // Without a host the position is read from the starting point, and one that cannot be parsed
    // gives an empty start.
    DirectStart start = m_config.scorm
                            ? getHostPosition()
                            : SCORMProxy::parseSCORMdata(m_config.startingPoint, ":").value_or(DirectStart());
    // A configured course replaces the one in the position, and must do so before the course is
    // looked up below.
    if (!m_config.courseID.isEmpty())
        start.courseID = m_config.courseID;

    const auto menu = proxy<lumio::LumioProxy>().menuXHTML();
    // Until the menu is there, or if it lacks the course, the current course class stays as it
    // was.
    if (menu && !start.courseID.isEmpty()) {
        if (const xml::Node course = menu->getElementById(start.courseID))
            proxy<lumio::DataProxy>().set(lumio::DataProxy::CURRENT_COURSE_CLASS, course.attribute("class"));
    }
    return start;
}

DirectStart ConfigProxy::getHostPosition()
{
    DirectStart position = proxy<SCORMProxy>().getBookmark();
    // Only the part after the last dot is kept, so "1.20.300" becomes "300", and all other fields
    // return to their defaults.
    if (!position.exerciseID.isEmpty())
        position = {.exerciseID = position.exerciseID.section('.', -1)};
    // The mark is set after that assignment, which would otherwise clear it.
    position.scorm = true;
    return position;
}

bool ConfigProxy::isAccountJustAnonymous() const
{
    // With `noLogin` a tablet always counts as anonymous, and another platform only outside the
    // builder service; without it the host setting alone decides.
    return m_config.noLogin ? isPlatformTablet() || !isBuilderService() : m_config.scorm;
}

} // namespace common

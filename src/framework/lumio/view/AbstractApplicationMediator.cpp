/*
 * Connects the application object with the framework's notifications: it picks the skin, hands
 * over the copy, and runs a repeating network check whose pace depends on the last known state.
 * CONFIG_LOADED sets the intervals and may start the timer; the network notifications later only
 * change the pace of a timer that runs. Entering the login state leads either to a LOGIN
 * notification or to the login screen. The closing of the window ends a connected host attempt.
 */
#include "framework/lumio/view/AbstractApplicationMediator.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/LXStates.h"
#include "framework/lumio/LumioApplication.h"
#include "framework/lumio/controller/LumioStartupStateMachineCommand.h"
#include "framework/lumio/model/SCORMProxy.h"
#include "framework/lumio/view/interfaces/ILumioApplication.h"
#include "platform/base/Logger.h"
#include "platform/mvc/StateMachine.h"
#include "platform/ui/SkinStyleSheet.h"
#include "platform/ui/Stage.h"

namespace lumio {

using namespace common::CommonNotifications;
using namespace LXNotifications;

namespace {

const auto logger = base::Logger::of<AbstractApplicationMediator>();

QString skinPlatform(const common::ConfigProxy& config)
{
    // The tablet test comes first, so an iPad flag matters only on a tablet; any other tablet gets
    // the "android" skin.
    if (!config.isPlatformTablet())
        return "desktop";
    return config.isPlatformiPad() ? "ios" : "android";
}

} // namespace

LumioApplication& AbstractApplicationMediator::mainApplication(QObject& application)
{
    // Called from the constructor's initialiser list, so an unsuitable application throws before a
    // mediator exists. The interface and the base class are tested separately to give each its own
    // message.
    if (!dynamic_cast<ILumioApplication*>(&application))
        throw base::Error(
            "The main application must implement com.quillonworks.lumio.view.interfaces.ILumioApplication");
    auto* lumioApplication = qobject_cast<LumioApplication*>(&application);
    if (!lumioApplication)
        throw base::Error("The main application must extend com.quillonworks.lumio.LumioApplication");
    return *lumioApplication;
}

AbstractApplicationMediator::AbstractApplicationMediator(QString name, QObject& application)
    : Mediator(std::move(name)), m_application(mainApplication(application))
{
}

void AbstractApplicationMediator::onRegister()
{
    // The proxy must be registered before this mediator is.
    m_application.stage().defaultCopySource = &proxy<common::CopyProxy>();
    on(&m_application.stage(), &ui::Stage::windowClosing, [] { endHostAttempt(); });
}

void AbstractApplicationMediator::endHostAttempt()
{
    // A learner who closes the window has not signed out, but the host must still learn that the attempt is
    // over, or it stays running there.
    auto& host = proxy<SCORMProxy>();
    // The pointer is null until `initialise` has run, and after a sign-out the connection is gone,
    // so an attempt that has already ended is not terminated a second time.
    if (proxy<common::ConfigProxy>().getConfig().scorm && host.scorm() && host.scorm()->isConnected())
        host.terminate();
}

QStringList AbstractApplicationMediator::listNotificationInterests() const
{
    return {TRACE_NOTICE, TRACE_WARNING,     TRACE_ERROR,         CONFIG_LOADED,
            COPY_LOADED,  NETWORK_AVAILABLE, NETWORK_UNAVAILABLE, mvc::StateMachine::CHANGED};
}

void AbstractApplicationMediator::handleNotification(const mvc::Notification& note)
{
    if (note.is(TRACE_NOTICE))
        logger.info(note.body(TRACE_NOTICE));
    else if (note.is(TRACE_WARNING))
        logger.warn(note.body(TRACE_WARNING));
    else if (note.is(TRACE_ERROR))
        logger.error(note.body(TRACE_ERROR));
    else if (note.is(CONFIG_LOADED))
        onConfigLoaded();
    else if (note.is(COPY_LOADED))
        m_application.setCopySource(&proxy<common::CopyProxy>());
    else if (note.is(NETWORK_AVAILABLE) && m_networkTimer.isRunning())
        checkNetworkEvery(m_checkInterval);
    else if (note.is(NETWORK_UNAVAILABLE) && m_networkTimer.isRunning())
        checkNetworkEvery(m_reconnectInterval);
    else if (note.is(mvc::StateMachine::CHANGED) && note.type() == LXStates::STATE_LOGIN)
        enterLoginState();
}

void AbstractApplicationMediator::onConfigLoaded()
{
    const auto& configProxy = proxy<common::ConfigProxy>();
    m_application.stage().styleSheet().setPlatform(skinPlatform(configProxy));

    const common::Config& config = configProxy.getConfig();
    m_checkInterval = std::chrono::seconds(config.checkNetworkAvailabilityInterval);
    m_reconnectInterval = std::chrono::seconds(config.checkNetworkAvailabilityReconnectInterval);
    // Checking needs an address and two positive intervals. A zero in either one turns it off
    // altogether, since the timer may later be switched to that period.
    if (!config.checkNetworkAvailabilityUrl.isEmpty() && m_checkInterval.count() > 0 &&
        m_reconnectInterval.count() > 0) {
        checkNetworkEvery(m_checkInterval);
    }
}

void AbstractApplicationMediator::checkNetworkEvery(std::chrono::seconds period)
{
    m_networkTimer.startRepeating(*device().scheduler, period,
                                  [] { sendNotification(NETWORK_CHECK_AVAILABILITY); });
}

void AbstractApplicationMediator::enterLoginState()
{
    const auto directLogin = proxy<common::ConfigProxy>().getDirectLogin();
    // Written before LOGIN goes out, so that whoever handles it can already read how the sign-in
    // began. It is set on both paths, which clears the value of an earlier attempt.
    shared<SignInAttempt>().isDirect = directLogin.has_value();
    if (directLogin)
        sendNotification(LOGIN, *directLogin);
    else
        m_application.setCurrentState("login");
}

} // namespace lumio

/*
 * Turns application-wide notifications into calls on the proxies and the device: loading the menu
 * and other documents, resetting state, signing out after a time limit, probing the network and
 * switching the language. Outcomes travel as further notifications, not as return values. The
 * commands have no fields of their own; the sign-out timer sits in a shared object because it must
 * outlast the command that starts it.
 */
#include "framework/lumio/controller/ApplicationCommands.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/common/model/ProgressProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/model/XHTMLProxy.h"
#include "framework/lumio/vo/Href.h"
#include "platform/base/Logger.h"

namespace lumio {

using common::ConfigProxy;
using common::LoginProxy;

namespace {

constexpr std::chrono::hours ACTIVITY_TIMEOUT{6};

struct ActivityTimer {
    device::Timer timer;
};

} // namespace

void MenuXHTMLLoadCommand::execute(const mvc::Notification& note)
{
    const MenuLoadRequest& request = note.body(LXNotifications::MENU_XHTML_LOAD);
    const auto& config = proxy<ConfigProxy>();
    // An empty filename asks for the configured menu; a named file overrides it.
    const QString filename = request.filename.isEmpty() ? config.getMenuFilename() : request.filename;
    const auto href = std::make_shared<Href>(Href::MENU_XHTML, filename, config.getContentPath(), true);
    href->options = request.options;

    base::Logger::of<MenuXHTMLLoadCommand>().debug("Loading MENU_XHTML - {0}", href->toString());
    proxy<XHTMLProxy>().loadXHTML(href);
}

void MenuXHTMLReloadCommand::execute(const mvc::Notification&)
{
    base::Logger::of<MenuXHTMLReloadCommand>().debug("Reloading MENU_XHTML");
    proxy<XHTMLProxy>().reloadXHTML();
}

void XHTMLLoadCommand::execute(const mvc::Notification& note)
{
    // A null reference is still answered, with an empty LoadedDocument, so a listener for
    // XHTML_LOADED is not left waiting.
    if (const auto& href = note.body(LXNotifications::XHTML_LOAD))
        proxy<XHTMLProxy>().loadXHTML(href);
    else
        sendNotification(LXNotifications::XHTML_LOADED, LoadedDocument());
}

void LumioResetCommand::execute(const mvc::Notification&)
{
    proxy<common::ProgressProxy>().reset();
    proxy<LumioProxy>().reset();
    proxy<XHTMLProxy>().reset();
    proxy<ConfigProxy>().reset();
}

void ActivityTimerResetCommand::execute(const mvc::Notification&)
{
    // The sign-in check runs when the timer fires, not when it starts, so a learner who has signed
    // out meanwhile causes no LOGOUT.
    shared<ActivityTimer>().timer.startOnce(*device().scheduler, ACTIVITY_TIMEOUT, [] {
        if (proxy<LoginProxy>().isSignedIn())
            sendNotification(common::CommonNotifications::LOGOUT);
    });
}

void NetworkCheckAvailability::execute(const mvc::Notification&)
{
    // Without a registered config or a URL to probe, neither notification is sent.
    auto* config = retrieveProxy<ConfigProxy>();
    if (!config || config->getConfig().checkNetworkAvailabilityUrl.isEmpty())
        return;

    device().http->get(QUrl(config->getConfig().checkNetworkAvailabilityUrl), config,
                       [](const net::Response& response) {
                           // Status 0 is no HTTP status and counts as unreachable; a 404 or 503,
                           // for example, sends nothing.
                           if (response.status == 200)
                               sendNotification(LXNotifications::NETWORK_AVAILABLE);
                           else if (response.status == 0)
                               sendNotification(LXNotifications::NETWORK_UNAVAILABLE);
                       });
}

void LanguageChangeCommand::execute(const mvc::Notification& note)
{
    const QString& code = note.body(LXNotifications::LANGUAGE_CHANGE);
    auto& copy = proxy<common::CopyProxy>();
    // Choosing the current language again neither stores it nor announces a change.
    if (code == copy.getLanguageCode())
        return;

    // The preference is stored per user, so without one the choice goes only to CopyProxy.
    if (const auto user = proxy<LoginProxy>().user())
        device().localStore->setValue("settings", LoginProxy::languagePreferenceKey(*user), code);
    // Set before the announcement, so that listeners reading CopyProxy find the new code.
    copy.setLanguageCode(code);
    sendNotification(LXNotifications::LANGUAGE_CHANGED, code);
}

} // namespace lumio

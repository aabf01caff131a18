/*
 * Connects the sign-in view to the rest of the application. On registration it hands the view its
 * settings, taken from the config and the account, and wires the view's two requests to forward,
 * which sends them on as notifications. Notifications that come back clear what was typed.
 */
#include "framework/common/view/login/LoginMediator.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/kvt/vo/account/Account.h"

#include <cmath>

namespace common {

using lumio::LoginView;

QStringList LoginMediator::listNotificationInterests() const
{
    return LumioMediator::listNotificationInterests() +
           QStringList{CommonNotifications::INVALID_LOGIN, CommonNotifications::COPY_LOADED};
}

void LoginMediator::handleNotification(const mvc::Notification& note)
{
    LumioMediator::handleNotification(note);
    if (note.is(CommonNotifications::INVALID_LOGIN))
        view().clearPassword();
    else if (note.is(CommonNotifications::COPY_LOADED))
        view().clearData();
}

void LoginMediator::onRegister()
{
    LumioMediator::onRegister();
    on(&view(), &LoginView::login,
       [](const LoginEvent& request) { forward(CommonNotifications::LOGIN, request); });
    on(&view(), &LoginView::addUser,
       [](const LoginEvent& request) { forward(CommonNotifications::ADD_USER, request); });

    const auto& config = proxy<ConfigProxy>();
    // Before an account is known a placeholder stands in, so the fields below can be read without
    // a null check. Holding the pointer here also keeps the reference to the codes valid.
    const auto account = config.getAccount() ? config.getAccount() : kvt::Account::placeholder(0);
    const QStringList& codes = account->IPMatchedProductCodes;
    // The view gets the matched product codes only when there is a choice to make: one code gives
    // an empty list, two are passed on.
    view().setSettings({
        .loginOption = config.getLoginOption(),
        .selfRegister = account->selfRegister,
        .verified = account->requiresPassword(),
        .noAccount = config.getRootID() == 0 || std::isnan(config.getRootID()),
        .noLogin = config.getConfig().noLogin,
        .branding = config.getBranding("login"),
        .ipMatchedProductCodes = codes.size() > 1 ? codes : QStringList(),
        .isPlatformiPad = config.isPlatformiPad(),
        .isPlatformAndroid = config.isPlatformAndroid(),
    });
    view().clearData();
    view().showSignIn();
}

void LoginMediator::onRemove()
{
    LumioMediator::onRemove();
    // The view is kept for the whole run, but the password need not be.
    view().clearData();
}

void LoginMediator::forward(mvc::Name<LoginEvent> name, const LoginEvent& request)
{
    // This is set before the notification goes out, so whatever handles it already finds the mode
    // in the config.
    proxy<ConfigProxy>().getConfig().signInAs = Title::SIGNIN_TRACKING;
    sendNotification(name, request);
}

} // namespace common

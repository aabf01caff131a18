/*
 * Passes requests to sign in, register, change a user or sign out on to the login proxy. When
 * signing in or registering, a chosen product is first written to the shared configuration, so
 * that the proxy is called with it in place. Signing out keeps a fixed order: announce, stop the
 * activity, log out, reset.
 */
#include "framework/common/controller/LoginCommands.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"

namespace common {

namespace LXNotifications = lumio::LXNotifications;

namespace {

void applySelectedProduct(const LoginEvent& request, Config& config)
{
    // An empty code means that no choice was made, so the configured product and menu stay.
    if (request.selectedProductCode.isEmpty())
        return;
    config.productCode = request.selectedProductCode;
    config.buildMenuFilename();
}

} // namespace

void LoginCommand::execute(const mvc::Notification& note)
{
    const LoginEvent& request = note.body(CommonNotifications::LOGIN);
    applySelectedProduct(request, proxy<ConfigProxy>().getConfig());
    proxy<LoginProxy>().login(request.user, request.loginOption, request.verified);
}

void AddUserCommand::execute(const mvc::Notification& note)
{
    const LoginEvent& request = note.body(CommonNotifications::ADD_USER);
    applySelectedProduct(request, proxy<ConfigProxy>().getConfig());
    // A request without a user is registered with a default `User`.
    proxy<LoginProxy>().addUser(request.user.value_or(User()), request.loginOption);
}

void UpdateUserCommand::execute(const mvc::Notification& note)
{
    proxy<LoginProxy>().updateUser(note.body(LXNotifications::USER_UPDATE));
}

void LogoutCommand::execute(const mvc::Notification& note)
{
    // The network is checked every few seconds while it is down, and the learner went at the first loss.
    if (note.is(LXNotifications::NETWORK_UNAVAILABLE) && proxy<LoginProxy>().isSignedOut())
        return;

    // An activity that fails to stop must not keep the learner signed in.
    base::guarded([] {
        sendNotification(CommonNotifications::LOGGING_OUT);
        if (proxy<lumio::LumioProxy>().currentExercise())
            sendNotification(LXNotifications::EXERCISE_STOP);
    });
    proxy<LoginProxy>().logout();
    // The reset comes last, because the steps above still ask for the current exercise.
    sendNotification(LXNotifications::LUMIO_RESET);
}

} // namespace common

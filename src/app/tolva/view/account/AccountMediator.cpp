#include "app/tolva/view/account/AccountMediator.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/lumio/LXNotifications.h"

namespace tolva {

using common::CommonNotifications::UPDATE_FAILED;
using lumio::LXNotifications::USER_UPDATED;

void AccountMediator::onRegister()
{
    ViewMediator::onRegister();
    on(&view(), &AccountView::updateUser, [](const lumio::UserUpdate& changes) {
        sendNotification(lumio::LXNotifications::USER_UPDATE, changes);
    });
    view().isPlatformiPad = proxy<common::ConfigProxy>().isPlatformiPad();
    view().setUser(proxy<common::LoginProxy>().user());
}

QStringList AccountMediator::listNotificationInterests() const
{
    return ViewMediator::listNotificationInterests() << USER_UPDATED << UPDATE_FAILED;
}

void AccountMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    if (note.is(USER_UPDATED)) {
        view().updateCountDownLabel();
    } else if (note.is(UPDATE_FAILED)) {
        // The page keeps the day just chosen, so the learner must hear that the server has not.
        sendNotification(common::CommonNotifications::LUMIO_ERROR,
                         proxy<common::CopyProxy>().getLumioErrorForId("updateFail", {}, false));
    }
}

} // namespace tolva

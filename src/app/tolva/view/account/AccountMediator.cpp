/*
 * Joins the profile page to the login record and the application's notifications. At registration
 * the page gets the platform flag and the learner; from then on its updateUser signal goes out as
 * USER_UPDATE, and the answer comes back as USER_UPDATED or UPDATE_FAILED.
 */
#include "app/tolva/view/account/AccountMediator.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/common/view/error/ErrorView.h"
#include "framework/common/vo/LumioError.h"
#include "framework/lumio/LXNotifications.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TitleWindow.h"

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
    // The page shares this pointer with the login, so an edit on the page changes the login's
    // record at once, before the server has answered.
    view().setUser(proxy<common::LoginProxy>().user());
}

QStringList AccountMediator::listNotificationInterests() const
{
    // The base class's interests are kept, and handleNotification likewise passes each note to the
    // base first. A note handled there must also be listed here.
    return ViewMediator::listNotificationInterests() << USER_UPDATED << UPDATE_FAILED;
}

void AccountMediator::handleNotification(const mvc::Notification& note)
{
    ViewMediator::handleNotification(note);
    if (note.is(USER_UPDATED)) {
        // Edits on the page leave the countdown text alone; this call brings it up to date once
        // the change is accepted.
        view().updateCountDownLabel();
    } else if (note.is(UPDATE_FAILED)) {
        // The page keeps the day just chosen, so the learner must hear that the server has not.
        showUpdateError();
    }
}

void AccountMediator::showUpdateError(const QString& message)
{
    auto* alert = new common::ErrorView;
    alert->titleText = "Update problem";
    alert->error = message.isEmpty()
                       ? proxy<common::CopyProxy>().getLumioErrorForId("updateFail", {}, false)
                       : std::make_shared<common::LumioError>(common::LumioError{0, message, false});
    auto* window = new ui::TitleWindow("errorTitleWindow");
    window->setContent(alert);
    window->setCloseButtonVisible(false);
    view().stage().popUps().show(window, ui::PopUpManager::Modality::Modal);
}

} // namespace tolva

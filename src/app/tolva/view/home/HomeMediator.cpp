/*
 * Connects the home view's signals to their effects: a chosen course or exercise goes to a shared
 * handler, and `info` sends the registration address. That address is worked out from the
 * configuration when the signal comes.
 */
#include "app/tolva/view/home/HomeMediator.h"

#include "app/tolva/Exam.h"
#include "app/tolva/TOLVANotifications.h"
#include "app/tolva/view/ScreenMediation.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/LoginProxy.h"

namespace tolva {

void HomeMediator::onRegister()
{
    ViewMediator::onRegister();
    on(&view(), &HomeView::courseSelect, selectCourse);
    on(&view(), &HomeView::exerciseSelect, selectItem);
    on(&view(), &HomeView::info, [this] {
        sendNotification(TOLVANotifications::TOLVA_REGISTER,
                         Exam::registrationUrl(view().config->registerURL));
    });

    handScreenMembers(view());
}

} // namespace tolva

#include "app/tolva/view/home/HomeMediator.h"

#include "app/tolva/Exam.h"
#include "app/tolva/TOLVANotifications.h"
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

    if (const auto user = proxy<common::LoginProxy>().user())
        view().setUser(*user);

    const auto& configProxy = proxy<common::ConfigProxy>();
    view().isPlatformipad = configProxy.isPlatformTablet() && configProxy.isPlatformiPad();
    view().isPlatformAndroid = configProxy.isPlatformTablet() && configProxy.isPlatformAndroid();
}

} // namespace tolva

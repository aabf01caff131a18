/*
 * Answers the help view's `manual` signal with a TOLVA_REGISTER notification that carries the
 * manual's address. The configuration is read when the signal comes, not at registration.
 */
#include "app/tolva/view/help/HelpMediator.h"

#include "app/tolva/TOLVANotifications.h"
#include "framework/common/vo/config/Config.h"

namespace tolva {

void HelpMediator::onRegister()
{
    ViewMediator::onRegister();
    on(&view(), &HelpView::manual, [this] {
        const QString& configured = view().config->manualURL;
        sendNotification(TOLVANotifications::TOLVA_REGISTER,
                         configured.isEmpty() ? QString(NETWORK_GUIDE_URL) : configured);
    });
}

} // namespace tolva

/*
 * Declares the title screen's mediator, which listens for changes of the selected node besides the
 * base class's notifications.
 */
#pragma once

#include "app/tolva/view/title/TitleView.h"
#include "framework/lumio/view/base/LumioMediator.h"

namespace tolva {

class TitleMediator : public lumio::ViewMediator<TitleView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;
};

} // namespace tolva

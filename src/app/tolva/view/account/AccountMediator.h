#pragma once

#include "app/tolva/view/account/AccountView.h"
#include "framework/lumio/view/base/LumioMediator.h"

namespace tolva {

/// Fills the profile page from the signed-in learner and sends each change of the exam date to the server.
class AccountMediator final : public lumio::ViewMediator<AccountView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;
};

} // namespace tolva

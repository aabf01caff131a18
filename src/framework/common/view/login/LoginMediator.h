/*
 * Declares the mediator that passes the sign-in view's requests on as notifications and clears
 * typed data when a sign-in is refused or the copy texts load.
 */
#pragma once

#include "framework/lumio/view/base/LumioMediator.h"
#include "framework/lumio/view/login/LoginView.h"

namespace common {

class LoginMediator final : public lumio::ViewMediator<lumio::LoginView> {
public:
    using ViewMediator::ViewMediator;

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;
    void onRegister() override;
    void onRemove() override;

private:
    static void forward(mvc::Name<LoginEvent> name, const LoginEvent& request);
};

} // namespace common

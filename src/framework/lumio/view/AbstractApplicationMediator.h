#pragma once

#include "platform/mvc/Mediator.h"

namespace lumio {

class LumioApplication;

/// The framework's share of the application's mediator: the trace log, the periodic network check, the
/// choice between a direct login and the login screen, and the end of a learning-management attempt when the
/// window closes.
class AbstractApplicationMediator : public mvc::Mediator {
public:
    /// `application` must be a `LumioApplication` that implements `ILumioApplication`.
    AbstractApplicationMediator(QString name, QObject& application);

    void onRegister() override;
    void onRemove() override { m_networkTimer.stop(); }
    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& note) override;

protected:
    LumioApplication& application() const { return m_application; }

private:
    static LumioApplication& mainApplication(QObject& application);
    void onConfigLoaded();
    void checkNetworkEvery(std::chrono::seconds period);
    void enterLoginState();
    /// The window is closing: a learning-management attempt ends as at a sign-out.
    static void endHostAttempt();

    LumioApplication& m_application;
    device::Timer m_networkTimer;
    std::chrono::seconds m_checkInterval{0};
    std::chrono::seconds m_reconnectInterval{0};
};

} // namespace lumio

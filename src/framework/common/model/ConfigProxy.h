#pragma once

#include "framework/common/events/LoginEvent.h"
#include "framework/common/model/RememberedSignIn.h"
#include "framework/common/model/RemoteProxy.h"
#include "framework/common/vo/config/Config.h"
#include "framework/common/vo/config/DirectStart.h"

namespace common {

/// Loads the configuration and the account's settings, and answers what follows from them.
class ConfigProxy : public RemoteProxy {
public:
    static constexpr char NAME[] = "ConfigProxy";

    using DateFormatter = std::function<QString(const QDateTime&)>;

    ConfigProxy();

    /// `filename` is relative to the application's folder. Answers CONFIG_LOADED; a failure is only logged.
    void loadConfig(const QString& filename);
    /// Answers ACCOUNT_LOADED or CONFIG_ERROR.
    void getApplicationParameters();
    /// Forgets the account, the learner and the session.
    void reset();

    Config& getConfig() { return m_config; }
    const Config& getConfig() const { return m_config; }
    RememberedSignIn& rememberedSignIn() { return m_remembered; }

    /// Null until the account has been loaded for the first time.
    std::shared_ptr<kvt::Account> getAccount() const { return m_config.account; }
    double getRootID() const { return m_config.rootID(); }
    QString getProductCode() const { return m_config.productCode; }
    QString getProductVersion() const { return m_config.productVersion; }
    QString getUserID() const { return m_config.userID; }
    QString getRemoteDomain() const { return m_config.remoteDomain; }
    Config::Parameters getOtherParameters() const { return m_config.otherParameters; }
    QString getMenuFilename() const { return m_config.paths.menuFilename; }
    QString getContentPath() const { return m_config.paths.content; }
    int getLoginOption() const;
    /// As remote calls take it: null when none is configured.
    amf::Value getDbHost() const { return m_config.dbHost ? amf::Value(*m_config.dbHost) : nullptr; }
    xml::Node getBranding(const QString& name) const { return m_config.customisation.child(name); }
    /// Writes "7 March 2027".
    static DateFormatter getDateFormatter();

    bool isPlatformTablet() const { return isPlatform("tablet"); }
    bool isPlatformiPad() const { return isPlatform("ipad"); }
    bool isPlatformAndroid() const { return isPlatform("android"); }
    static QString getAndroidSize(qreal stageWidth) { return stageWidth >= 1280 ? "10Inches" : "7Inches"; }

    /// The sign-in to attempt without showing the login screen.
    std::optional<LoginEvent> getDirectLogin();
    /// Whether `getDirectLogin` may find one once the account has arrived; false when the login screen is
    /// sure to be shown.
    bool mayLogInDirectly() const;
    /// Where to go at once after signing in. Makes the course that it names the current course.
    DirectStart getDirectStart();
    /// No more direct starts until the next reset.
    void clearDirectStart() { m_directStartCleared = true; }
    bool isAccountJustAnonymous() const;

protected:
    void onDelegateResult(const QString& operation, const amf::Value& result) override;
    void onDelegateFault(const QString& operation, const amf::Fault& fault) override;

private:
    void onConfigLoadComplete(const QByteArray& file);
    void mergeAccount(const amf::Value& data);
    void createDummyAccount();
    DirectStart getHostPosition();
    bool isPlatform(const char* word) const { return m_config.platform.contains(word, Qt::CaseInsensitive); }
    bool isBuilderService() const { return m_config.remoteService.contains("builder", Qt::CaseInsensitive); }

    Config m_config;
    RememberedSignIn m_remembered;
    bool m_directStartCleared = false;
};

} // namespace common

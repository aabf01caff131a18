#pragma once

#include "framework/common/events/LoginEvent.h"
#include "framework/lumio/view/base/LumioView.h"
#include "platform/xml/Node.h"

namespace lumio {

/// Where a learner signs in (the state "normal") or registers (the state "register").
///
/// It reads and empties the text inputs `loginKeyInput`, `passwordInput`, `selfRegisterName`,
/// `selfRegisterId`, `selfRegisterEmail`, `selfRegisterPassword` and `confirmPassword`, and fills the images
/// `brandingImage1` to `brandingImage4`, wherever its skin has them.
class LoginView : public lumio::LumioView {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool allowLogin READ allowLogin NOTIFY settingsChanged)
    Q_PROPERTY(bool allowSelfRegister READ allowSelfRegister NOTIFY settingsChanged)
    Q_PROPERTY(bool verified READ verified NOTIFY settingsChanged)
    Q_PROPERTY(bool registersName READ registersName NOTIFY settingsChanged)
    Q_PROPERTY(bool registersId READ registersId NOTIFY settingsChanged)
    Q_PROPERTY(bool registersEmail READ registersEmail NOTIFY settingsChanged)
    Q_PROPERTY(QString loginKeyId READ loginKeyId NOTIFY settingsChanged)
    Q_PROPERTY(bool passwordsDiffer READ passwordsDiffer NOTIFY passwordsDifferChanged)
    Q_PROPERTY(QString selectedProductCode MEMBER m_selectedProductCode NOTIFY selectedProductCodeChanged)
    Q_PROPERTY(QString versionNumber READ versionNumber CONSTANT)

public:
    /// What the account and the device decide about the screen.
    struct Settings {
        /// The `LOGIN_BY` and `SELF_REGISTER` bits of `Config`.
        int loginOption = 0;
        int selfRegister = 0;
        /// A password is required.
        bool verified = false;
        bool noAccount = false;
        bool noLogin = false;
        xml::Node branding;
        /// Empty unless there are several to choose from.
        QStringList ipMatchedProductCodes;
        bool isPlatformiPad = false;
        bool isPlatformAndroid = false;
    };

    const Settings& settings() const { return m_settings; }
    virtual void setSettings(const Settings& settings);

    bool allowLogin() const { return m_settings.noAccount || !m_settings.noLogin; }
    bool allowSelfRegister() const { return !m_settings.noAccount && m_settings.selfRegister > 0; }
    bool verified() const { return m_settings.verified; }
    bool registersName() const;
    bool registersId() const;
    bool registersEmail() const;
    /// The copy id that names what learners sign in with.
    QString loginKeyId() const;
    bool passwordsDiffer() const { return m_passwordsDiffer; }
    const QString& selectedProductCode() const { return m_selectedProductCode; }
    QString versionNumber() const;

    void clearData();
    void clearPassword() { clearField("passwordInput"); }

    /// Sends the fields exactly as they were typed.
    Q_INVOKABLE void signIn();
    /// For the Enter key: moves to the first field that is still needed, or signs in.
    Q_INVOKABLE void signInWhenComplete();
    /// Sends the fields as they were typed, empty or not: the server says what it lacks. Only two passwords
    /// that differ keep it back, as the server could not tell that the learner mistyped one.
    Q_INVOKABLE void registerLearner();
    Q_INVOKABLE void showRegistration();
    Q_INVOKABLE void showSignIn() { setCurrentState("normal"); }
    Q_INVOKABLE void forgetPasswordMismatch();
    Q_INVOKABLE void openForgottenPasswordPage();

signals:
    void login(const common::LoginEvent& request);
    void addUser(const common::LoginEvent& request);

    void settingsChanged();
    void passwordsDifferChanged();
    void selectedProductCodeChanged();

protected:
    void setSelectedProductCode(const QString& code);
    void onSkinAttached() override;

private:
    QString fieldText(const QString& name) const;
    void clearField(const QString& name);
    void focusField(const QString& name);
    common::LoginEvent makeRequest(const common::UserDetails& details) const;
    void showBranding();

    Settings m_settings;
    QString m_selectedProductCode;
    bool m_passwordsDiffer = false;
};

} // namespace lumio

/*
 * Collects what a learner types and sends it on as a login or addUser signal, while the account's
 * settings decide which fields, captions and branding pictures apply. Input fields are looked up
 * by part name at each use, so a skin may leave some out: a missing one reads as empty and ignores
 * clearing and focus. Branding is laid out again whenever the settings, the skin or a relevant
 * size changes.
 */
#include "framework/lumio/view/login/LoginView.h"

#include "framework/common/vo/config/Config.h"
#include "framework/lumio/view/login/BrandingImage.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"

namespace lumio {

using common::Config;

namespace {

constexpr int BRANDING_PARTS = 4;

// Part names count from 1, so index 0 gives "brandingImage1".
QString brandingPartName(int index)
{
    return "brandingImage" + QString::number(index + 1);
}

} // namespace

void LoginView::setSettings(const Settings& settings)
{
    m_settings = settings;
    emit settingsChanged();
    // The skin may attach before or after the settings arrive, so both events lay out the
    // pictures.
    showBranding();
}

bool LoginView::registersName() const
{
    return m_settings.selfRegister & Config::SELF_REGISTER_NAME;
}

bool LoginView::registersId() const
{
    return m_settings.selfRegister & Config::SELF_REGISTER_ID;
}

bool LoginView::registersEmail() const
{
    return m_settings.selfRegister & Config::SELF_REGISTER_EMAIL;
}

QString LoginView::loginKeyId() const
{
    const int option = m_settings.loginOption;
    // The order of these tests decides when several bits are set: name and e-mail together give
    // the name caption. With none of the bits set, the name caption is also the fallback.
    if (option & (Config::LOGIN_BY_NAME | Config::LOGIN_BY_NAME_AND_ID))
        return "nameLoginDetail";
    if (option & Config::LOGIN_BY_ID)
        return "IDLoginDetail";
    return option & Config::LOGIN_BY_EMAIL ? "emailLoginDetail" : "nameLoginDetail";
}

QString LoginView::versionNumber() const
{
    return device().runtime.applicationVersion;
}

void LoginView::clearData()
{
    for (const char* name : {"loginKeyInput", "passwordInput", "selfRegisterName", "selfRegisterId",
                             "selfRegisterEmail", "selfRegisterPassword", "confirmPassword"})
        clearField(name);
    forgetPasswordMismatch();
}

void LoginView::signIn()
{
    const QString key = fieldText("loginKeyInput");
    // The one typed key fills all three identity fields; the login option sent along tells which
    // kind of key was asked for.
    emit login(
        makeRequest({.name = key, .studentID = key, .email = key, .password = fieldText("passwordInput")}));
}

void LoginView::signInWhenComplete()
{
    // Trimming serves this test alone: a key of blanks counts as missing here, while signIn sends
    // the text untrimmed. An empty password holds nothing up when the account requires none.
    if (fieldText("loginKeyInput").trimmed().isEmpty())
        focusField("loginKeyInput");
    else if (verified() && fieldText("passwordInput").trimmed().isEmpty())
        focusField("passwordInput");
    else
        signIn();
}

void LoginView::registerLearner()
{
    const QString password = fieldText("selfRegisterPassword");
    // A skin without the confirmation field has nothing to compare, so the passwords count as
    // equal.
    const bool differ = part("confirmPassword") && fieldText("confirmPassword") != password;
    // Assigned in both cases, so that a corrected password also clears an earlier mismatch.
    base::assign(this, m_passwordsDiffer, differ, &LoginView::passwordsDifferChanged);
    if (differ) {
        focusField("confirmPassword");
        return;
    }
    emit addUser(makeRequest({.name = fieldText("selfRegisterName"),
                              .studentID = fieldText("selfRegisterId"),
                              .email = fieldText("selfRegisterEmail"),
                              .password = password}));
}

void LoginView::showRegistration()
{
    // The state has to change before the search for parts, or fields made for registration would
    // not be there to find.
    setCurrentState("register");
    // The skin may make the registration form only now.
    findNewParts();
}

void LoginView::forgetPasswordMismatch()
{
    base::assign(this, m_passwordsDiffer, false, &LoginView::passwordsDifferChanged);
}

void LoginView::openForgottenPasswordPage()
{
    // Without an account the root id is sent empty. The config must be set by the time this is
    // called.
    const QString rootID = m_settings.noAccount ? QString() : base::numberToString(config->rootID());
    const QVariantMap values{{"productCode", QUrl::toPercentEncoding(config->productCode)},
                             {"rootID", QUrl::toPercentEncoding(rootID)},
                             {"loginOption", m_settings.loginOption}};
    openCopyLink("forgotPasswordLink", "_new", values);
}

void LoginView::setSelectedProductCode(const QString& code)
{
    base::assign(this, m_selectedProductCode, code, &LoginView::selectedProductCodeChanged);
}

void LoginView::onSkinAttached()
{
    LumioView::onSkinAttached();
    for (int i = 0; i < BRANDING_PARTS; ++i) {
        const QQuickItem* picture = part(brandingPartName(i));
        if (!picture)
            continue;
        // Placement depends on the picture's size as well as this view's, and a picture's size can
        // change once its source has loaded.
        for (const QQuickItem* item : {picture, static_cast<const QQuickItem*>(this)}) {
            base::on(item, &QQuickItem::widthChanged, this, [this] { showBranding(); });
            base::on(item, &QQuickItem::heightChanged, this, [this] { showBranding(); });
        }
    }
    showBranding();
}

void LoginView::showBranding()
{
    const xml::NodeList images = m_settings.branding.elements("image");
    auto image = images.begin();
    // Images are dealt out to the parts that exist: if the skin lacks brandingImage1, the first
    // image goes to brandingImage2. Images left over when the parts run out are not shown.
    for (int i = 0; i < BRANDING_PARTS && image != images.end(); ++i) {
        QQuickItem* picture = part(brandingPartName(i));
        if (!picture)
            continue;
        picture->setVisible(true);
        picture->setProperty("source", QUrl(config->paths.brandingMedia + image->attribute("src")));
        // The present position serves as the frame, so repeated calls are stable: an aligned axis
        // is computed from sizes alone, and an unaligned one keeps its coordinate. The iterator
        // moves on here, after the source was read from the same element.
        picture->setPosition(placeBrandingImage(*image++, {picture->position(), picture->size()}, size()));
    }
}

QString LoginView::fieldText(const QString& name) const
{
    const QQuickItem* field = part(name);
    return field ? field->property("text").toString() : QString();
}

void LoginView::clearField(const QString& name)
{
    if (QQuickItem* field = part(name))
        field->setProperty("text", QString());
}

void LoginView::focusField(const QString& name)
{
    if (QQuickItem* field = part(name))
        field->forceActiveFocus();
}

common::LoginEvent LoginView::makeRequest(const common::UserDetails& details) const
{
    return {common::User::buildUser(details), m_settings.loginOption, verified(), m_selectedProductCode};
}

} // namespace lumio

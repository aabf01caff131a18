/*
 * Keeps what a screen's skin reads and signals each kind of change, so that bindings read the
 * getters again. The two picture folders are not stored: each read asks the configuration for the
 * folder of a language code from the copy provider, and gives an empty string while either is
 * absent.
 */
#include "app/tolva/view/ScreenView.h"

#include "framework/common/vo/config/Config.h"
#include "framework/common/vo/manageable/User.h"

namespace tolva {

Learner Learner::of(const common::User& user)
{
    return {.fullName = user.fullName,
            .email = user.email,
            .examDate = user.examDate(),
            .anonymous = user.isAnonymous()};
}

ScreenView::ScreenView()
{
    // The folders depend on the copy's language, so new copy must make the skin read them again.
    connect(this, &ScreenView::copyChanged, this, &ScreenView::assetFoldersChanged);
}

void ScreenView::setPlatform(bool tablet, bool ipad, bool android)
{
    if (std::tie(m_isPlatformTablet, m_isPlatformipad, m_isPlatformAndroid) ==
        std::tie(tablet, ipad, android))
        return;
    m_isPlatformTablet = tablet;
    m_isPlatformipad = ipad;
    m_isPlatformAndroid = android;
    emit platformChanged();
}

void ScreenView::setUser(const common::User& user)
{
    m_user = Learner::of(user);
    emit userChanged();
}

QString ScreenView::formatDate(const QDateTime& date) const
{
    // Calling an empty std::function would throw, so the formatter is tested first.
    return m_dateFormatter && date.isValid() ? m_dateFormatter(date) : QString();
}

QString ScreenView::assetFolder() const
{
    return config && copyProvider() ? config->assetFolderFor(copyProvider()->getDefaultLanguageCode())
                                    : QString();
}

QString ScreenView::languageAssetFolder() const
{
    return config && copyProvider() ? config->assetFolderFor(copyProvider()->getLanguageCode()) : QString();
}

void ScreenView::setCopyProvider(const common::CopyProvider* provider)
{
    LumioView::setCopyProvider(provider);
    emit assetFoldersChanged();
}

} // namespace tolva

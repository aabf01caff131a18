#pragma once

#include "framework/lumio/view/base/LumioView.h"

#include <QDateTime>

#include <functional>

namespace common {
class User;
}

namespace tolva {

/// The signed-in learner, as a skin reads it.
struct Learner {
    Q_GADGET
    Q_PROPERTY(QString fullName MEMBER fullName CONSTANT)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    /// Invalid when the learner has set none.
    Q_PROPERTY(QDateTime examDate MEMBER examDate CONSTANT)
    Q_PROPERTY(bool anonymous MEMBER anonymous CONSTANT)

public:
    static Learner of(const common::User& user);
    bool operator==(const Learner&) const = default;

    QString fullName;
    QString email;
    QDateTime examDate;
    bool anonymous = true;
};

/// The base of the title, home and zone screens: what their mediators hand every one of them for the skins,
/// the platform, the learner, the date format and the folders of the pictures.
class ScreenView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(bool isPlatformTablet READ isPlatformTablet NOTIFY platformChanged)
    Q_PROPERTY(bool isPlatformipad READ isPlatformipad NOTIFY platformChanged)
    Q_PROPERTY(bool isPlatformAndroid READ isPlatformAndroid NOTIFY platformChanged)
    Q_PROPERTY(tolva::Learner user READ user NOTIFY userChanged)
    /// The pictures of the default language, and those of the learner's language.
    Q_PROPERTY(QString assetFolder READ assetFolder NOTIFY assetFoldersChanged)
    Q_PROPERTY(QString languageAssetFolder READ languageAssetFolder NOTIFY assetFoldersChanged)

public:
    using DateFormatter = std::function<QString(const QDateTime&)>;

    ScreenView();

    bool isPlatformTablet() const { return m_isPlatformTablet; }
    bool isPlatformipad() const { return m_isPlatformipad; }
    bool isPlatformAndroid() const { return m_isPlatformAndroid; }
    /// Announces a change only when a flag changes.
    void setPlatform(bool tablet, bool ipad, bool android);

    const Learner& user() const { return m_user; }
    virtual void setUser(const common::User& user);

    void setDateFormatter(DateFormatter formatter) { m_dateFormatter = std::move(formatter); }
    /// As the configuration formats dates; empty before a mediator gave the format, and for no date.
    Q_INVOKABLE QString formatDate(const QDateTime& date) const;

    QString assetFolder() const;
    QString languageAssetFolder() const;
    void setCopyProvider(const common::CopyProvider* provider) override;

signals:
    void platformChanged();
    void userChanged();
    void assetFoldersChanged();

private:
    bool m_isPlatformTablet = false;
    bool m_isPlatformipad = false;
    bool m_isPlatformAndroid = false;
    Learner m_user;
    DateFormatter m_dateFormatter;
};

} // namespace tolva

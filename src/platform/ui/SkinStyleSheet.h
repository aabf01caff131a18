#pragma once

#include <QQmlListProperty>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// Gives the components of one class, and of its subclasses, a skin. The other fields narrow the rule.
class SkinRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString view MEMBER view NOTIFY changed)
    Q_PROPERTY(QString styleName MEMBER styleName NOTIFY changed)
    Q_PROPERTY(QString platform MEMBER platform NOTIFY changed)
    Q_PROPERTY(QString media MEMBER media NOTIFY changed)
    Q_PROPERTY(QUrl skin MEMBER skin NOTIFY changed)

public:
    /// With its namespace: "lumio::ErrorView".
    QString view;
    QString styleName;
    /// "android", "ios" or "desktop".
    QString platform;
    QString media;
    /// Relative to the style sheet.
    QUrl skin;

signals:
    void changed();
};

/// The one table of skins, and the named values of the theme.
class SkinStyleSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* theme MEMBER m_theme NOTIFY themeChanged)
    Q_PROPERTY(QQmlListProperty<ui::SkinRule> rules READ ruleList)
    Q_CLASSINFO("DefaultProperty", "rules")

public:
    /// For the skins that are made from now on.
    void setPlatform(const QString& platform) { m_platform = platform; }

    /// The rule for the nearest class wins; among those, media beats style name, which beats platform.
    /// Empty when no rule applies.
    QUrl skinFor(const QMetaObject& type, const QString& styleName, const QString& media) const;

    /// A value of the theme, such as "readingColorDark"; invalid when there is none.
    QVariant value(const QString& name) const;
    void setValue(const QString& name, const QVariant& value);

    QQmlListProperty<SkinRule> ruleList() { return {this, &m_rules}; }

signals:
    void themeChanged();

private:
    QObject* m_theme = nullptr;
    QList<SkinRule*> m_rules;
    QString m_platform;
};

} // namespace ui

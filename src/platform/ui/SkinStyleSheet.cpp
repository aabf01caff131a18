/*
 * Chooses a component's skin from the rules by walking up its class chain, and reads and writes
 * theme values as properties of the theme object. Without a theme, reading gives an invalid value
 * and writing does nothing.
 */
#include "platform/ui/SkinStyleSheet.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace ui {

QUrl SkinStyleSheet::skinFor(const QMetaObject& type, const QString& styleName, const QString& media) const
{
    const auto admits = [](const QString& wanted, const QString& actual) {
        return wanted.isEmpty() || wanted == actual;
    };
    const auto weight = [](const SkinRule& rule) {
        // Tuples compare from the left, so a rule with media alone (1, 0, 0) outweighs one with
        // style name and platform (0, 1, 1).
        return std::tuple(!rule.media.isEmpty(), !rule.styleName.isEmpty(), !rule.platform.isEmpty());
    };

    for (const QMetaObject* level = &type; level; level = level->superClass()) {
        const SkinRule* best = nullptr;
        for (const SkinRule* rule : m_rules) {
            // An empty field admits anything. Because of the >=, the later of two equally weighted
            // rules wins.
            if (rule->view == QLatin1String(level->className()) && admits(rule->styleName, styleName) &&
                admits(rule->platform, m_platform) && admits(rule->media, media) &&
                (!best || weight(*rule) >= weight(*best))) {
                best = rule;
            }
        }
        if (best)
            return qmlContext(best)->resolvedUrl(best->skin);
    }
    return {};
}

QVariant SkinStyleSheet::value(const QString& name) const
{
    return m_theme ? m_theme->property(name.toUtf8()) : QVariant();
}

void SkinStyleSheet::setValue(const QString& name, const QVariant& value)
{
    if (m_theme)
        m_theme->setProperty(name.toUtf8(), value);
}

} // namespace ui

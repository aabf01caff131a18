/*
 * Gives views under test their copy from a map that a test may change at any time.
 */
#pragma once

#include "platform/ui/CopySource.h"

#include <QMap>

namespace tolva {

/// Copy texts by id, with the substitutions of the real provider.
struct CopyTable : ui::CopySource {
    QString getCopyForId(const QString& id, const QVariantMap& values) const override
    {
        // A missing id comes back as itself, which lets a test see which id a view asked for.
        QString text = texts.value(id, id);
        for (auto value = values.begin(); value != values.end(); ++value)
            text.replace('{' + value.key() + '}', value.value().toString());
        return text;
    }
    bool hasCopyForId(const QString& id) const override { return texts.contains(id); }
    QString getLanguageCode() const override { return "EN"; }
    bool isCopyLoaded() const override { return true; }

    QMap<QString, QString> texts;
};

} // namespace tolva

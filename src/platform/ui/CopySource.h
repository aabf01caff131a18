#pragma once

#include <QString>
#include <QVariantMap>

namespace ui {

/// Where components get the texts that they show.
class CopySource {
public:
    /// The text with each name in braces replaced by its value; the id itself when there is no such text.
    /// Throws while no texts are loaded.
    virtual QString getCopyForId(const QString& id, const QVariantMap& values = {}) const = 0;
    /// Whether there is a text of that id in the current or the default language. Throws like the above.
    virtual bool hasCopyForId(const QString& id) const = 0;
    virtual bool isCopyLoaded() const = 0;
    /// The code of the language of the texts, such as "EN" or "ZH".
    virtual QString getLanguageCode() const = 0;

protected:
    ~CopySource() = default;
};

} // namespace ui

#pragma once

#include "framework/textLayout/css/XHTMLCSS.h"

#include <list>
#include <memory>

namespace textLayout {

/// The style texts that were read last, parsed. Every section of a document is styled by the same texts,
/// and every exercise of a course by the course's sheet: `stage.shared<StyleSheetCache>()`.
class StyleSheetCache {
public:
    /// How many texts are kept: the built-in sheet, a course's sheet and a document's own, with room to
    /// spare.
    static constexpr size_t CAPACITY = 6;

    /// The built-in sheet and then `texts`, in that order, as one cascade of the medium.
    std::shared_ptr<XHTMLCSS> cascade(const QString& medium, const QStringList& texts);
    /// How many texts have been parsed so far.
    int parseCount() const { return m_parseCount; }

private:
    struct Entry {
        QString medium;
        QString text;
        XHTMLCSS sheet;
    };

    const XHTMLCSS& parsed(const QString& medium, const QString& text);

    /// The latest first.
    std::list<Entry> m_entries;
    int m_parseCount = 0;
};

} // namespace textLayout

#pragma once

#include "framework/textLayout/css/XHTMLCSS.h"

#include <future>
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
    /// Starts parsing those of `texts` that are new on another core, where there is one, while the screen
    /// that will show them is made. `cascade` then waits for what is still on its way.
    void parseAhead(const QString& medium, const QStringList& texts);
    /// How many texts have been parsed so far.
    int parseCount() const { return m_parseCount; }

private:
    struct Entry {
        QString medium;
        QString text;
        std::optional<XHTMLCSS> sheet;
        /// Until `sheet` is taken from it.
        std::future<XHTMLCSS> parsing;
    };

    const XHTMLCSS& parsed(const QString& medium, const QString& text);
    std::list<Entry>::iterator find(const QString& medium, const QString& text);
    void add(Entry entry);

    /// The latest first.
    std::list<Entry> m_entries;
    int m_parseCount = 0;
};

} // namespace textLayout

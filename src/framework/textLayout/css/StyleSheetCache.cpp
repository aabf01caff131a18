/*
 * Keeps parsed sheets in a list ordered by last use, found by medium and text together.
 * `parseAhead` enters sheets that are still being parsed, and `cascade` fetches each through
 * `parsed`, which waits for such a sheet or parses a new text itself.
 */
#include "framework/textLayout/css/StyleSheetCache.h"

#include "framework/textLayout/stylesheets/DefaultCss.h"
#include "platform/base/AtOnce.h"

#include <algorithm>

namespace textLayout {

std::shared_ptr<XHTMLCSS> StyleSheetCache::cascade(const QString& medium, const QStringList& texts)
{
    // A copy of the cached sheet, so that `append` does not alter the cache.
    auto css = std::make_shared<XHTMLCSS>(parsed(medium, DEFAULT_CSS));
    for (const QString& text : texts)
        css->append(parsed(medium, text));
    return css;
}

void StyleSheetCache::parseAhead(const QString& medium, const QStringList& texts)
{
    if (base::atOnceThreads() == 1)
        return;
    for (const QString& text : texts) {
        if (find(medium, text) != m_entries.end())
            continue;
        // The job has copies of its own, and outlives an entry that is dropped before it is done.
        auto job = std::make_shared<std::packaged_task<XHTMLCSS()>>(
            [medium, text] { return XHTMLCSS(text, XHTMLCSSContext(medium)); });
        add({medium, text, std::nullopt, job->get_future()});
        base::inBackground([job] { (*job)(); });
    }
}

// The reference holds only while the entry is in the list, so use it before asking for another
// text.
const XHTMLCSS& StyleSheetCache::parsed(const QString& medium, const QString& text)
{
    const auto found = find(medium, text);
    if (found != m_entries.end())
        m_entries.splice(m_entries.begin(), m_entries, found);
    else
        add({medium, text, XHTMLCSS(text, XHTMLCSSContext(medium)), {}});

    Entry& entry = m_entries.front();
    // A future gives its result only once, so the sheet is stored in the entry. `get` blocks until
    // the job is done.
    if (!entry.sheet)
        entry.sheet = entry.parsing.get();
    return *entry.sheet;
}

std::list<StyleSheetCache::Entry>::iterator StyleSheetCache::find(const QString& medium, const QString& text)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const Entry& entry) { return entry.medium == medium && entry.text == text; });
}

void StyleSheetCache::add(Entry entry)
{
    m_entries.push_front(std::move(entry));
    ++m_parseCount;
    // A seventh text drops the one unused for longest.
    if (m_entries.size() > CAPACITY)
        m_entries.pop_back();
}

} // namespace textLayout

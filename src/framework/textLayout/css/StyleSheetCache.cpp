#include "framework/textLayout/css/StyleSheetCache.h"

#include "framework/textLayout/stylesheets/DefaultCss.h"

#include <algorithm>

namespace textLayout {

std::shared_ptr<XHTMLCSS> StyleSheetCache::cascade(const QString& medium, const QStringList& texts)
{
    auto css = std::make_shared<XHTMLCSS>(parsed(medium, DEFAULT_CSS));
    for (const QString& text : texts)
        css->append(parsed(medium, text));
    return css;
}

const XHTMLCSS& StyleSheetCache::parsed(const QString& medium, const QString& text)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.medium == medium && entry.text == text;
    });
    if (found != m_entries.end()) {
        m_entries.splice(m_entries.begin(), m_entries, found);
    } else {
        m_entries.push_front({medium, text, XHTMLCSS(text, XHTMLCSSContext(medium))});
        ++m_parseCount;
        if (m_entries.size() > CAPACITY)
            m_entries.pop_back();
    }
    return m_entries.front().sheet;
}

} // namespace textLayout

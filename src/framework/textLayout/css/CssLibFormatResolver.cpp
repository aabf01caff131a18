/*
 * Looks up an element's node in the map, computes its CSS and copies the text properties into a
 * format, afresh on each request.
 */
#include "framework/textLayout/css/CssLibFormatResolver.h"

#include "framework/textLayout/css/XHTMLCSS.h"
#include "framework/textLayout/vo/FlowElementXmlBiMap.h"
#include "platform/base/Numbers.h"

namespace textLayout {

void CSSApplicator::applyStyle(text::Format& format, const css::ComputedStyle& style, int fontSizeOffset)
{
    for (const auto& [name, value] : style.properties()) {
        if (name == u"tabStops")
            format[name] = value.toString().replace(',', ' ');
        else if (name == u"fontSize" && value.toNumber())
            format[name] = base::numberToString(*value.toNumber() + fontSizeOffset);
        else if (text::isFormatName(name))
            format[name] = value.toString();
    }
}

text::Format CssLibFormatResolver::resolveFormat(const text::FlowElement& element) const
{
    text::Format format;
    // An element without a node gets an empty format.
    if (const xml::Node node = m_map->getXML(element))
        CSSApplicator::applyStyle(format, m_css->computedStyle(node), m_fontSizeOffset);
    return format;
}

} // namespace textLayout

#pragma once

#include "platform/text/TextFlow.h"

namespace css {
class ComputedStyle;
}

namespace textLayout {

class FlowElementXmlBiMap;
class XHTMLCSS;

namespace CSSApplicator {

/// Writes the text properties of `style` into `format`. The offset enlarges every absolute font size; a
/// percentage is of the inherited size, which has been enlarged already.
void applyStyle(text::Format& format, const css::ComputedStyle& style, int fontSizeOffset);

} // namespace CSSApplicator

/// Formats each flow element by the CSS of its node. It keeps no formats, so a changed class shows as soon
/// as the element asks again.
class CssLibFormatResolver final : public text::FormatResolver {
public:
    CssLibFormatResolver(std::shared_ptr<const XHTMLCSS> css, std::shared_ptr<const FlowElementXmlBiMap> map,
                         int fontSizeOffset)
        : m_css(std::move(css)), m_map(std::move(map)), m_fontSizeOffset(fontSizeOffset)
    {
    }

    text::Format resolveFormat(const text::FlowElement& element) const override;

private:
    std::shared_ptr<const XHTMLCSS> m_css;
    std::shared_ptr<const FlowElementXmlBiMap> m_map;
    int m_fontSizeOffset;
};

} // namespace textLayout

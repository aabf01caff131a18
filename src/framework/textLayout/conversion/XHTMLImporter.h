#pragma once

#include "framework/textLayout/RichTextSettings.h"

namespace device {
class Random;
}

namespace textLayout {

class RenderFlow;
class StyleSheetCache;
class XHTMLCSS;

/// Turns a node of a document, styled by the document's sheets, into a tree of render flows.
class XHTMLImporter {
public:
    XHTMLImporter(const RichTextSettings& settings, StyleSheetCache& sheets, device::Random& random)
        : m_settings(settings), m_sheets(sheets), m_random(random)
    {
    }

    /// Enters the new elements in the document's map. Faults of the CSS and of the content are logged.
    std::unique_ptr<RenderFlow> importToRenderFlow(const XHTML& document, const xml::Node& node);
    /// The style sheets of the last import.
    const std::shared_ptr<const XHTMLCSS>& getCSS() const { return m_css; }

private:
    const RichTextSettings& m_settings;
    StyleSheetCache& m_sheets;
    device::Random& m_random;
    std::shared_ptr<const XHTMLCSS> m_css;
};

} // namespace textLayout

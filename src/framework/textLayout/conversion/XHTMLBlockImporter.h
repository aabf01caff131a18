#pragma once

#include "framework/textLayout/RichTextSettings.h"
#include "platform/text/MarkupImporter.h"

#include <deque>

namespace device {
class Random;
}

namespace textLayout {

class RenderFlow;
class XHTMLCSS;

/// Copies `width`, `height` and `float`, where the style gives them.
void applyGraphicStyle(text::InlineGraphicElement& graphic, const css::ComputedStyle& style);

/// The engine's markup import, extended by controls, by tags that only lend their name to a style, and by
/// boxes: an element whose CSS makes it one leaves a placeholder and becomes a flow of its own.
class XHTMLBlockImporter final : text::MarkupImporter {
public:
    XHTMLBlockImporter(const XHTML& document, std::shared_ptr<const XHTMLCSS> css,
                       const RichTextSettings& settings, device::Random& random);

    std::unique_ptr<RenderFlow> importToRenderFlow(const xml::Node& node);

private:
    /// A box that is still to be imported. Boxes wait in a queue, so their depth costs no stack.
    struct ImportQueueJob {
        xml::Node xmlToParse;
        RenderFlow* containingBlock;
        text::InlineGraphicElement* inlineGraphicElementPlaceholder;
    };

    std::unique_ptr<RenderFlow> importFlow(const xml::Node& node);

    void parseElement(const xml::Node& node, text::FlowGroupElement& parent) override;
    void parseUnlisted(const xml::Node& node, text::FlowGroupElement& parent) override;
    xml::NodeList childrenOf(const xml::Node& node) override;
    std::unique_ptr<text::FlowGroupElement> makeGroup(const xml::Node& node) override;
    void onCreated(const xml::Node& node, text::FlowElement& element) override;

    const XHTML& m_document;
    std::shared_ptr<const XHTMLCSS> m_css;
    const RichTextSettings& m_settings;
    device::Random& m_random;
    std::shared_ptr<const text::FormatResolver> m_formatResolver;
    std::deque<ImportQueueJob> m_importQueueJobs;
    RenderFlow* m_currentContainingBlock = nullptr;
};

} // namespace textLayout

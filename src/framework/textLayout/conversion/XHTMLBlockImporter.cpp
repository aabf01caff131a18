/*
 * Turns a node of markup into a tree of render flows, one for each box. `importToRenderFlow`
 * drives a loop: `importFlow` imports a single flow, and while it runs `parseElement` may queue
 * further boxes, leaving an empty graphic in the text where each belongs. The current containing
 * block is shared state, so one flow is imported to its end before the next begins. Created
 * elements are entered in the document's map, through which the format resolver later finds their
 * CSS.
 */
#include "framework/textLayout/conversion/XHTMLBlockImporter.h"

#include "framework/textLayout/css/CssLibFormatResolver.h"
#include "framework/textLayout/css/XHTMLCSS.h"
#include "framework/textLayout/elements/ListElements.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/vo/FlowElementXmlBiMap.h"
#include "framework/textLayout/vo/XHTML.h"
#include "platform/base/Logger.h"
#include "platform/device/Services.h"
#include "platform/text/ShapedParagraph.h"

namespace textLayout {

namespace {

const auto logger = base::Logger::of<XHTMLBlockImporter>();

} // namespace

void applyGraphicStyle(text::InlineGraphicElement& graphic, const css::ComputedStyle& style)
{
    // A size that is unset or zero leaves the graphic's own size as it is.
    if (style["width"].isNonZero())
        graphic.setWidth(text::Length::parse(style["width"].toString()));
    if (style["height"].isNonZero())
        graphic.setHeight(text::Length::parse(style["height"].toString()));
    if (style["float"])
        graphic.setFloating(text::parseFloat(style["float"].toString()));
}

// The resolver is given `m_css`, not `css`, which has been moved from by then. This works because
// `m_css` is declared before `m_formatResolver` in the class.
XHTMLBlockImporter::XHTMLBlockImporter(const XHTML& document, std::shared_ptr<const XHTMLCSS> css,
                                       const RichTextSettings& settings, device::Random& random)
    : m_document(document), m_css(std::move(css)), m_settings(settings), m_random(random),
      m_formatResolver(std::make_shared<CssLibFormatResolver>(m_css, document.flowElementXmlBiMap(),
                                                              settings.fontSizeOffset))
{
}

std::unique_ptr<RenderFlow> XHTMLBlockImporter::importToRenderFlow(const xml::Node& node)
{
    std::unique_ptr<RenderFlow> root = importFlow(node);
    // Works level by level: if the root holds boxes A and B, and A holds C, the order is A, B, C.
    // A parent flow is therefore in the tree before its children are attached to it.
    while (!m_importQueueJobs.empty()) {
        // A copy, because `pop_front` destroys the entry and `importFlow` may append new ones.
        const ImportQueueJob job = m_importQueueJobs.front();
        m_importQueueJobs.pop_front();
        job.containingBlock->addChildRenderFlow(importFlow(job.xmlToParse),
                                                *job.inlineGraphicElementPlaceholder);
    }
    return root;
}

std::unique_ptr<RenderFlow> XHTMLBlockImporter::importFlow(const xml::Node& node)
{
    auto renderFlow = std::make_unique<RenderFlow>(
        std::make_unique<FloatableTextFlow>(Box::fromStyle(m_css->computedStyle(node))));
    // Set before the import, since `parseElement` copies it into each job that it queues.
    m_currentContainingBlock = renderFlow.get();
    renderFlow->flow().setFormatResolver(m_formatResolver);
    for (const QString& error : import(node, renderFlow->flow()))
        logger.error("{0}", error);
    return renderFlow;
}

void XHTMLBlockImporter::parseElement(const xml::Node& node, text::FlowGroupElement& parent)
{
    const css::ComputedStyle style = m_css->computedStyle(node);
    // An `img` stays in the text whatever its style, because it is a graphic already; `onCreated`
    // styles it.
    if (!node.hasName(u"img") && Box::isSeperateFlow(style)) {
        auto& placeholder = add(std::make_unique<text::InlineGraphicElement>(), parent);
        applyGraphicStyle(placeholder, style);
        // The content is not parsed here. The job remembers the flow and the placeholder, and both
        // must live until the queue reaches it.
        m_importQueueJobs.push_back({node, m_currentContainingBlock, &placeholder});
    } else if (const ComponentFactory create = m_settings.componentTags.value(node.localName())) {
        add(create(node, style, m_document), parent, node);
    } else {
        // This opens the item's paragraph, so that a tag at its start does not take the paragraph for its
        // own.
        if (node.hasName(u"li"))
            node.insert(0, xml::Node::textNode(text::ZERO_WIDTH_SPACE));
        MarkupImporter::parseElement(node, parent);
    }
}

/// The tag passes its name, and with it its CSS, to its content only when that is one anonymous element.
void XHTMLBlockImporter::parseUnlisted(const xml::Node& node, text::FlowGroupElement& parent)
{
    // Marks where the tag's own content starts. With two children before and three added, `first`
    // is 2 and `added` is 3, and just those three are wrapped.
    const size_t first = parent.childElements().size();
    parseChildren(node, parent);
    const size_t added = parent.childElements().size() - first;
    if (added == 0)
        return;

    const QString tag = node.localName().toLower();
    text::FlowElement& last = *parent.childElements().back();
    // An element that has an id, a style name or a type name of its own keeps it, and is wrapped
    // instead.
    if (added == 1 && last.id.isEmpty() && last.styleName.isEmpty() && last.hasDefaultTypeName()) {
        last.setTypeName(tag);
        m_document.flowElementXmlBiMap()->add(last, node);
    } else if (parent.isContainer()) {
        auto division = std::make_unique<text::DivElement>();
        division->setTypeName(tag);
        parent.wrapChildren(first, std::move(division));
        // The open paragraph may now lie inside the division, so what follows the tag must not
        // continue it.
        closeImpliedParagraph();
    } else {
        parent.wrapChildren(first, std::make_unique<text::InlineGroupElement>(tag));
    }
}

std::unique_ptr<text::FlowGroupElement> XHTMLBlockImporter::makeGroup(const xml::Node& node)
{
    if (node.hasName(u"ul"))
        return std::make_unique<UnorderedListElement>();
    if (node.hasName(u"ol"))
        return std::make_unique<OrderedListElement>();
    return MarkupImporter::makeGroup(node);
}

xml::NodeList XHTMLBlockImporter::childrenOf(const xml::Node& node)
{
    xml::NodeList children = node.children();
    if (node.attribute(u"id") == u"noscroll" && node.attribute(u"randomize") == u"true") {
        // Only this list is shuffled; the document keeps its order.
        for (size_t i = 0; i < children.size(); ++i) {
            const auto left = static_cast<double>(children.size() - i);
            // Swaps each place with itself or a later one. With four children, `i` = 0 and a
            // random number of 0.5, places 0 and 2 change. The index stays within the list only
            // while the random number is at least 0 and below 1.
            std::swap(children[i], children[i + static_cast<size_t>(m_random.next() * left)]);
        }
    }
    return children;
}

void XHTMLBlockImporter::onCreated(const xml::Node& node, text::FlowElement& element)
{
    m_document.flowElementXmlBiMap()->add(element, node);
    // Null for other kinds of element. The test for `img` is needed too, since placeholders of
    // boxes are of the same class.
    auto* picture = qobject_cast<text::InlineGraphicElement*>(&element);
    if (picture && node.hasName(u"img")) {
        if (node.hasAttribute(u"src"))
            picture->setSource(m_document.resolve(node.attribute(u"src")));
        applyGraphicStyle(*picture, m_css->computedStyle(node));
    }
}

} // namespace textLayout

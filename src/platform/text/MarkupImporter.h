#pragma once

#include "platform/text/InlineGraphicElement.h"
#include "platform/text/TextFlow.h"
#include "platform/xml/Node.h"

namespace text {

/// Fills a flow from markup: `p`, `div`, `span`, `a`, `br`, `tab`, `img`, `ul`, `ol`, `list` and `li`, each
/// with any format attributes (`<span fontWeight="bold" color="#16304F">`). Loose inline content is gathered
/// in implied paragraphs, and runs of white space collapse to one blank.
class MarkupImporter {
public:
    virtual ~MarkupImporter() = default;

    /// Any number of elements and texts. Text that is not well-formed markup is shown as it stands.
    static std::unique_ptr<TextFlow> importMarkup(const QString& markup);
    /// One paragraph for each line.
    static std::unique_ptr<TextFlow> importPlainText(const QString& text);

    /// `root` stands for the flow itself. Gives what went wrong; an element at fault is left out.
    QStringList import(const xml::Node& root, TextFlow& flow);

protected:
    virtual void parseElement(const xml::Node& node, FlowGroupElement& parent);
    /// By default the tag is ignored and its content kept.
    virtual void parseUnlisted(const xml::Node& node, FlowGroupElement& parent);
    virtual xml::NodeList childrenOf(const xml::Node& node) { return node.children(); }
    /// The group of a paragraph, box, list, list item or link; null for any other tag.
    virtual std::unique_ptr<FlowGroupElement> makeGroup(const xml::Node& node);
    /// Called for each element that stands for a node, once it has its attributes and its place.
    virtual void onCreated(const xml::Node& /*node*/, FlowElement& /*element*/) {}

    /// Leaves the open implied paragraph open.
    void parseChildren(const xml::Node& node, FlowGroupElement& parent);
    void closeImpliedParagraph() { m_impliedParagraph = nullptr; }

    /// Adds an element, which goes into an implied paragraph when `parent` is a container and it is inline.
    template <class Element>
    Element& add(std::unique_ptr<Element> element, FlowGroupElement& parent)
    {
        FlowGroupElement& group = groupFor(*element, parent);
        return group.addChild(std::move(element));
    }
    /// Likewise for an element that stands for `node`.
    template <class Element>
    Element& add(std::unique_ptr<Element> element, FlowGroupElement& parent, const xml::Node& node)
    {
        Element& added = add(std::move(element), parent);
        describe(node, added);
        return added;
    }

private:
    FlowGroupElement& groupFor(const FlowElement& element, FlowGroupElement& parent);
    void describe(const xml::Node& node, FlowElement& element);
    void parseText(const QString& text, FlowGroupElement& parent);
    void parseSpan(const xml::Node& node, FlowGroupElement& parent);
    void parseGraphic(const xml::Node& node, FlowGroupElement& parent);
    void parseGroup(const xml::Node& node, std::unique_ptr<FlowGroupElement> group, FlowGroupElement& parent);

    ParagraphElement* m_impliedParagraph = nullptr;
    /// Where a blank would be the first thing in a line, or follow another.
    bool m_isAfterBlank = true;
    QStringList m_errors;
};

} // namespace text

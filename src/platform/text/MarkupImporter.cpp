/*
 * Builds a tree of flow elements from markup or plain text. import walks the nodes: parseElement
 * chooses by tag, the parse methods create the elements, and add finds the group that receives
 * each one and has describe copy the node's attributes. Two pieces of state run along with the
 * walk, the open implied paragraph and whether a blank would be superfluous at this point. Both
 * depend on what was added before, so nodes must be handled in document order.
 */
#include "platform/text/MarkupImporter.h"

#include "platform/base/Logger.h"
#include "platform/xml/Parser.h"

#include <algorithm>

namespace text {

namespace {

const auto logger = base::Logger::of<MarkupImporter>();

/// The character that a `br` or `tab` element stands for; null for any other node.
QChar specialCharacter(const xml::Node& node)
{
    return node.hasName(u"br") ? QChar(QChar::LineSeparator) : node.hasName(u"tab") ? QChar(u'\t') : QChar();
}

// The flag goes in and out, so a run of blanks that is split between two texts still gives one: "a
// \n b " after a letter becomes "a b " and leaves the flag true. Only the four characters listed
// count as blank, so a no-break space survives.
QString collapse(const QString& text, bool& isAfterBlank)
{
    // The result is never longer than the text, so this buffer suffices and is cut to size at the
    // end.
    QString collapsed(text.size(), Qt::Uninitialized);
    QChar* end = collapsed.data();
    for (const QChar c : text) {
        const bool isBlank = c == u' ' || c == u'\n' || c == u'\t' || c == u'\r';
        if (!isBlank || !isAfterBlank)
            *end++ = isBlank ? QChar(u' ') : c;
        isAfterBlank = isBlank;
    }
    collapsed.truncate(end - collapsed.constData());
    return collapsed;
}

// Gives null for an unknown tag, which sends parseElement on to parseUnlisted.
std::unique_ptr<FlowGroupElement> standardGroup(const xml::Node& node)
{
    const QString tag = node.localName();
    if (tag == u"p")
        return std::make_unique<ParagraphElement>();
    if (tag == u"div")
        return std::make_unique<DivElement>();
    if (tag == u"ul" || tag == u"ol" || tag == u"list")
        return std::make_unique<ListElement>();
    if (tag == u"li")
        return std::make_unique<ListItemElement>();
    if (tag != u"a")
        return nullptr;

    auto link = std::make_unique<LinkElement>();
    link->href = node.attribute(u"href");
    link->target = node.attribute(u"target");
    return link;
}

} // namespace

std::unique_ptr<FlowGroupElement> MarkupImporter::makeGroup(const xml::Node& node)
{
    return standardGroup(node);
}

std::unique_ptr<TextFlow> MarkupImporter::importMarkup(const QString& markup)
{
    xml::Node root;
    try {
        // The added root makes one document of several elements and loose text. White space is
        // preserved because a blank between two inline elements matters; collapse removes the
        // superfluous ones later.
        root = xml::parse("<TextFlow>" + markup + "</TextFlow>", xml::WhiteSpace::Preserve);
    } catch (const xml::ParseError& error) {
        // Plain text such as "a < b" does not parse either, so only text with a closing tag is
        // reported as malformed.
        if (markup.contains("</"))
            logger.error("Showing malformed markup as plain text: {0}", error.message());
        return importPlainText(markup);
    }

    auto flow = std::make_unique<TextFlow>();
    for (const QString& error : MarkupImporter().import(root, *flow))
        logger.error("{0}", error);
    return flow;
}

std::unique_ptr<TextFlow> MarkupImporter::importPlainText(const QString& text)
{
    auto flow = std::make_unique<TextFlow>();
    // Splitting an empty text would give one empty line, and so a paragraph where none is wanted.
    for (QString line : text.isEmpty() ? QStringList() : text.split('\n'))
        flow->addChild(std::make_unique<ParagraphElement>())
            .addChild(std::make_unique<SpanElement>(line.remove('\r')));
    return flow;
}

QStringList MarkupImporter::import(const xml::Node& root, TextFlow& flow)
{
    describe(root, flow);
    parseChildren(root, flow);
    closeImpliedParagraph();
    return std::exchange(m_errors, {});
}

void MarkupImporter::parseChildren(const xml::Node& node, FlowGroupElement& parent)
{
    for (const xml::Node& child : childrenOf(node)) {
        // The try stands inside the loop so that a failing child costs only itself and its
        // siblings are still imported.
        try {
            if (child.isText())
                parseText(child.text(), parent);
            else
                parseElement(child, parent);
        } catch (const base::Error& error) {
            m_errors << error.message();
        }
    }
}

void MarkupImporter::parseElement(const xml::Node& node, FlowGroupElement& parent)
{
    if (const QChar character = specialCharacter(node); !character.isNull()) {
        // Added without its node, so a `br` or `tab` takes no attributes and does not reach
        // onCreated.
        add(std::make_unique<SpanElement>(character, node.localName()), parent);
        // Must follow add, which clears the flag for a leaf. A blank after a line break or tab is
        // then dropped.
        m_isAfterBlank = true;
    } else if (node.hasName(u"span")) {
        parseSpan(node, parent);
    } else if (node.hasName(u"img")) {
        parseGraphic(node, parent);
    } else if (auto group = makeGroup(node)) {
        parseGroup(node, std::move(group), parent);
    } else {
        parseUnlisted(node, parent);
    }
}

// Becomes a box only between paragraphs and with elements inside. Within a running sentence, where
// an implied paragraph is open, it stays inline so that the sentence is not torn apart.
void MarkupImporter::parseUnlisted(const xml::Node& node, FlowGroupElement& parent)
{
    // Wrappers such as `TextFlow` pass their format attributes on to their content.
    if (parent.isContainer() && !m_impliedParagraph && !node.elements().empty())
        parseGroup(node, std::make_unique<DivElement>(), parent);
    else
        parseGroup(node, std::make_unique<InlineGroupElement>(), parent);
}

void MarkupImporter::parseText(const QString& text, FlowGroupElement& parent)
{
    // Kept in a local variable, since add changes the member. Loose text in a container is about
    // to start a paragraph, so its leading blanks go; the line breaks between two `p` elements
    // thus collapse to nothing and open no paragraph.
    bool isAfterBlank = m_isAfterBlank || (parent.isContainer() && !m_impliedParagraph);
    const QString collapsed = collapse(text, isAfterBlank);
    if (!collapsed.isEmpty()) {
        add(std::make_unique<SpanElement>(collapsed), parent);
        m_isAfterBlank = isAfterBlank;
    }
}

void MarkupImporter::parseSpan(const xml::Node& node, FlowGroupElement& parent)
{
    const xml::NodeList children = node.children();
    const auto isText = [](const xml::Node& child) {
        return child.isText() || !specialCharacter(child).isNull();
    };
    // Only a span of nothing but text, `br` and `tab` can become a single leaf; other content
    // needs a group to hold it.
    if (!std::all_of(children.begin(), children.end(), isText))
        return parseGroup(node, std::make_unique<InlineGroupElement>(node.localName()), parent);

    bool isAfterBlank = m_isAfterBlank || (parent.isContainer() && !m_impliedParagraph);
    QString text;
    for (const xml::Node& child : children) {
        // For example, "a <br/> b" becomes "a ", a line separator and "b", because the special
        // character makes the next blank superfluous.
        text += child.isText() ? collapse(child.text(), isAfterBlank) : specialCharacter(child);
        isAfterBlank = isAfterBlank || !child.isText();
    }
    // Added even when the text is empty, unlike in parseText, because the element carries the
    // node's id and attributes.
    add(std::make_unique<SpanElement>(text), parent, node);
    m_isAfterBlank = isAfterBlank;
}

void MarkupImporter::parseGraphic(const xml::Node& node, FlowGroupElement& parent)
{
    auto graphic = std::make_unique<InlineGraphicElement>();
    graphic->setSource(node.attribute(u"src"));
    // A missing or unreadable attribute gives no length, so that side stays unset.
    graphic->setWidth(Length::parse(node.attribute(u"width")));
    graphic->setHeight(Length::parse(node.attribute(u"height")));
    graphic->setFloating(parseFloat(node.attribute(u"float")));
    add(std::move(graphic), parent, node);
}

void MarkupImporter::parseGroup(const xml::Node& node, std::unique_ptr<FlowGroupElement> group,
                                FlowGroupElement& parent)
{
    FlowGroupElement& added = add(std::move(group), parent, node);
    parseChildren(node, added);
    // Loose content after a container must not join a paragraph inside it. An inline group leaves
    // the paragraph open, as it may itself lie in it.
    if (added.isContainer())
        closeImpliedParagraph();
}

FlowGroupElement& MarkupImporter::groupFor(const FlowElement& element, FlowGroupElement& parent)
{
    if (!parent.isContainer()) {
        // A leaf ends a run of blanks, whereas a group shows nothing by itself and keeps the flag
        // for its first child. parseText and parseSpan set the flag again after adding; for a
        // picture this value stands, so a blank after it is kept.
        m_isAfterBlank = m_isAfterBlank && qobject_cast<const FlowGroupElement*>(&element);
        return parent;
    }
    if (!element.isInline()) {
        closeImpliedParagraph();
        m_isAfterBlank = true;
        return parent;
    }
    if (!m_impliedParagraph) {
        m_impliedParagraph = &parent.addChild(std::make_unique<ParagraphElement>());
        m_isAfterBlank = true;
    }
    // The second call relies on a paragraph not being a container, and so returns at the first
    // test.
    return groupFor(element, *m_impliedParagraph);
}

void MarkupImporter::describe(const xml::Node& node, FlowElement& element)
{
    element.id = node.attribute(u"id");
    element.styleName = node.attribute(u"class");
    // Declared before the attributes are read, so that an explicit listStyleType comes later.
    // `list` gets no style from its tag.
    if (node.hasName(u"ul") || node.hasName(u"ol"))
        element.setStyle("listStyleType", node.hasName(u"ol") ? "decimal" : "disc");
    for (const xml::Attribute& attribute : node.attributes()) {
        if (isFormatName(attribute.name))
            element.setStyle(attribute.name, attribute.value);
    }
    // Comes last so that an override finds the id, class and styles set. In parseGroup the
    // children are still to follow.
    onCreated(node, element);
}

} // namespace text

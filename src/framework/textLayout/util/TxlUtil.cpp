/*
 * Refreshes, measures and dumps the elements of a text flow. Measurements come from the flow's
 * composer, reached through a leaf of the element, and are rounded to whole pixels before they are
 * returned. An element outside a flow, or one for which the composer has no rectangle, yields no
 * bounds.
 */
#include "framework/textLayout/util/TxlUtil.h"

#include "framework/util/ClassUtil.h"
#include "platform/base/Numbers.h"
#include "platform/text/InlineGraphicElement.h"
#include "platform/text/TextFlow.h"
#include "platform/xml/Node.h"

namespace textLayout::TxlUtil {

namespace {

xml::Node dump(const text::FlowElement& element)
{
    const xml::Node node = xml::Node::element(element.typeName());
    node.setAttribute("txlClass", util::ClassUtil::getClassAsString(&element));

    if (const auto* span = qobject_cast<const text::SpanElement*>(&element)) {
        node.setText(span->text());
    } else if (const auto* graphic = qobject_cast<const text::InlineGraphicElement*>(&element)) {
        if (graphic->width())
            node.setAttribute("width", graphic->width()->toString());
        if (graphic->height())
            node.setAttribute("height", graphic->height()->toString());
        if (graphic->floating() != text::Float::None)
            node.setAttribute("float", graphic->floating() == text::Float::Left ? "left" : "right");
    } else if (const auto* group = qobject_cast<const text::FlowGroupElement*>(&element)) {
        for (const auto& child : group->childElements())
            node.append(dump(*child));
    }
    return node;
}

std::optional<QRectF> inWholePixels(const std::optional<QRectF>& exact)
{
    if (!exact)
        return {};
    return QRectF(base::roundHalfUp(exact->x()), base::roundHalfUp(exact->y()),
                  base::roundHalfUp(exact->width()), base::roundHalfUp(exact->height()));
}

} // namespace

void markFlowElementFormatChanged(text::FlowElement& element, bool updateNow)
{
    element.formatChanged();
    // An element outside any flow is still marked as changed; there is just nothing to update.
    if (text::TextFlow* flow = element.getTextFlow(); flow && updateNow)
        flow->update();
}

std::optional<QRectF> getFlowElementBounds(const text::FlowElement& element)
{
    // The cast is only there to call getFirstLeaf(); the leaf is read, not changed.
    const text::FlowLeafElement* leaf = const_cast<text::FlowElement&>(element).getFirstLeaf();
    const text::TextFlow* flow = leaf ? leaf->getTextFlow() : nullptr;
    if (!flow)
        return {};
    // A control's room is on one line: its ends are known without measuring its first and last letters.
    if (const auto solid = flow->composer().solidRect(*leaf))
        return inWholePixels(solid);
    const auto first = getAtomBounds(*leaf, 0);
    // An empty leaf has length 0: the maximum keeps the index at 0 instead of -1, and both
    // rectangles are then the same.
    const auto last = getAtomBounds(*leaf, std::max<qsizetype>(leaf->textLength() - 1, 0));
    return first && last ? std::optional(first->united(*last)) : std::nullopt;
}

std::optional<QRectF> getAtomBounds(const text::FlowLeafElement& leaf, qsizetype index)
{
    const text::TextFlow* flow = leaf.getTextFlow();
    return inWholePixels(flow ? flow->composer().characterRect(leaf, index) : std::nullopt);
}

QString dumpTextFlow(const text::TextFlow* flow)
{
    return flow ? dump(*flow).toXmlString() : QString();
}

} // namespace textLayout::TxlUtil

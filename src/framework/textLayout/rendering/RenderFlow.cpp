/*
 * Lays out a tree of nested boxes and paints their frames. A request from a flow climbs to the
 * root, which runs passes until no flow asks for more. In a pass, offers of width and height go
 * down the tree and sizes come back up: children are laid out first, their placeholders take on
 * their sizes, the flow is composed around those, and the children are then moved to where the
 * placeholders landed. The root announces the flows that were laid out after each pass.
 */
#include "framework/textLayout/rendering/RenderFlow.h"

#include "platform/base/Numbers.h"
#include "platform/text/InlineGraphicElement.h"

#include <QPainter>
#include <QScopedValueRollback>

#include <cmath>

namespace textLayout {

namespace {

/// A control that changes its room when it is placed asks for another pass; a faulty one might never stop.
constexpr int MAX_PASSES = 8;

bool isFixed(const std::optional<text::Length>& length)
{
    return length && !length->isPercentage;
}

/// A side of a box with `extra` added; unset when the side is, or is a share of an unset whole.
std::optional<double> offered(const std::optional<text::Length>& side, std::optional<double> whole,
                              double extra)
{
    // A share of an unset whole stays unset, so that side follows the content. Otherwise the
    // result stops at zero: a side of 10 with margins adding up to -20 gives 0, not -10.
    if (!side || (side->isPercentage && !whole))
        return {};
    return std::max(0.0, side->of(whole.value_or(0)) + extra);
}

} // namespace

RenderFlow::RenderFlow(std::unique_ptr<FloatableTextFlow> flow)
{
    setTextFlow(std::move(flow));
}

RenderFlow* RenderFlow::of(const text::FlowElement& element)
{
    const text::TextFlow* flow = element.getTextFlow();
    // The cast gives null when the flow is shown by some other kind of container.
    return flow ? qobject_cast<RenderFlow*>(flow->container()) : nullptr;
}

void RenderFlow::addChildRenderFlow(std::unique_ptr<RenderFlow> child,
                                    text::InlineGraphicElement& placeholder)
{
    child->m_containingBlock = this;
    child->m_placeholder = &placeholder;
    // The QObject parent takes over ownership, so m_children can hold bare pointers; the item
    // parent puts the child in this one's coordinates. The placeholder is not owned and has to
    // live as long as the child is laid out.
    child->setParent(this);
    child->setParentItem(this);
    m_children.push_back(child.release());
}

std::vector<RenderFlow*> RenderFlow::tree()
{
    std::vector<RenderFlow*> all{this};
    // The vector grows while it is walked, so it is read by index: iterators would not survive an
    // insertion.
    for (size_t i = 0; i < all.size(); ++i)
        all.insert(all.end(), all[i]->m_children.begin(), all[i]->m_children.end());
    return all;
}

void RenderFlow::setLayoutWidth(double width)
{
    // An equal width costs nothing. The first call always gets through, as the stored width is
    // still unset.
    if (std::exchange(m_layoutWidth, width) != width)
        updateFlow();
}

void RenderFlow::updateFlow()
{
    RenderFlow* root = this;
    // Each flow on the way up is marked, or layOut would return early at an unmarked ancestor and
    // never reach this one.
    for (; root->m_containingBlock; root = root->m_containingBlock)
        root->m_needsLayout = true;
    root->m_needsLayout = true;
    // A request made during a pass only leaves its marks; the loop below sees them and runs again,
    // without recursion.
    if (root->m_isLayingOut)
        return;

    const QScopedValueRollback busy(root->m_isLayingOut, true);
    // With no layout width, before the first setLayoutWidth or after freeze, the marks are kept
    // but nothing is laid out.
    for (int pass = 0; pass < MAX_PASSES && root->m_needsLayout && root->m_layoutWidth; ++pass) {
        Updated updated;
        root->layOut({root->flow().box().width, root->m_layoutWidth, {}}, updated);
        root->setSize(root->laidOutSize());
        for (const auto& flow : updated) {
            // Still under the busy flag, so a handler that updates a flow causes another pass.
            // Handlers may also destroy flows, hence the guarded pointers.
            if (flow)
                emit root->renderFlowUpdateComplete({RenderFlowEvent::RENDER_FLOW_UPDATE_COMPLETE, flow});
        }
    }
}

void RenderFlow::layOut(const Offer& offer, Updated& updated)
{
    if (!m_needsLayout && !flow().isDamaged() && offer == m_offer)
        return;
    // Cleared before the work starts, so that a request made while children are laid out or placed
    // is not lost.
    m_needsLayout = false;
    const bool isSameOffer = std::exchange(m_offer, offer) == offer;
    const QSizeF sizeBefore = flow().composer().contentSize();

    for (RenderFlow* child : m_children)
        child->layOut(offerTo(*child), updated);
    // Composing needs the placeholders' new sizes, and placing the children needs the composed
    // lines, so these three steps cannot change places.
    matchPlaceholders();
    flow().compose(offer.width);
    placeChildren();
    // Only the root has no frame, which a change of class may also colour.
    const bool isLocal = !m_containingBlock && isSameOffer && flow().composer().contentSize() == sizeBefore;
    repaint(isLocal ? flow().composer().changedArea() : std::nullopt);
    updated.emplace_back(&flow());
}

RenderFlow::Offer RenderFlow::offerTo(const RenderFlow& child) const
{
    const Box& box = child.flow().box();
    std::optional<text::Length> width = box.width;
    // A box without a width takes the fixed width around it less the borders there: 300 with
    // borders of 1 on both sides gives 298.
    if (!width && isFixed(m_offer.boxWidth)) {
        const QMarginsF borders = flow().box().borderWidths();
        width = text::Length{m_offer.boxWidth->value - borders.left() - borders.right()};
    }
    if (box.display == Box::Display::TableRow)
        width = m_offer.width ? std::optional(text::Length{*m_offer.width}) : std::nullopt;

    // A width of 50% in an offer of 400, with margins of 10 and borders of 1, is offered as 200 +
    // 22 = 222.
    const QMarginsF around = box.margin + box.borderWidths();
    return {width, offered(width, m_offer.width, around.left() + around.right()),
            offered(box.height, m_offer.height, around.top() + around.bottom())};
}

QSizeF RenderFlow::laidOutSize() const
{
    // The flow's padding, and so its content size, holds the margins.
    const QSizeF content = flow().composer().contentSize();
    // An offered side wins over the content; an unset one is rounded up, so 120.3 becomes 121 and
    // nothing is cut off.
    return {m_offer.width.value_or(std::ceil(content.width())),
            m_offer.height.value_or(std::ceil(content.height()))};
}

/// A fixed side keeps room for the margins, but not for the borders.
QSizeF RenderFlow::placeholderSize() const
{
    const Box& box = flow().box();
    QSizeF size = laidOutSize();
    // A width of 100 with margins of 5 and borders of 2 reserves 110, although the box is laid out
    // at 114.
    if (isFixed(m_offer.boxWidth))
        size.setWidth(m_offer.boxWidth->value + box.margin.left() + box.margin.right());
    if (isFixed(box.height))
        size.setHeight(box.height->value + box.margin.top() + box.margin.bottom());
    return size;
}

void RenderFlow::matchPlaceholders()
{
    // Worked out afresh in every pass, so that a row grows and shrinks with the text of its cells.
    double rowHeight = m_offer.height.value_or(0);
    // The offered height is the least a row gets: cells of 30 and 45 both become 45, or 60 if the
    // row is offered 60.
    for (const RenderFlow* child : m_children)
        rowHeight = std::max(rowHeight, child->placeholderSize().height());

    for (const RenderFlow* child : m_children) {
        QSizeF size = child->placeholderSize();
        const bool isCell = child->flow().box().display == Box::Display::TableCell;
        if (isCell)
            size.setHeight(rowHeight);
        child->m_placeholder->setSize(size);
        // One baseline for all cells keeps them level, however high their first lines are.
        child->m_placeholder->setBaseline(isCell ? 0 : child->flow().composer().firstBaseline());
    }
}

void RenderFlow::placeChildren()
{
    for (RenderFlow* child : m_children) {
        // A placeholder without a rectangle gives its child an empty size.
        const QRectF room = flow().composer().characterRect(*child->m_placeholder, 0).value_or(QRectF());
        // Whole pixels keep borders sharp, and neighbours that touch touching.
        const auto whole = [&](QPointF point) {
            point += child->flow().box().offset;
            return QPointF(base::roundHalfUp(point.x()), base::roundHalfUp(point.y()));
        };
        // Both corners are rounded, not the size: a box from 10.4 to 20.6 covers 10 to 21, and a
        // neighbour that starts at 20.6 starts at 21 too.
        const QRectF place(whole(room.topLeft()), whole(room.bottomRight()));
        // The frame is drawn from the item's size, which can change without a new layout of the
        // child, as when a cell grows with its row.
        if (place.size() != child->size())
            child->repaint();
        child->setPosition(place.topLeft());
        child->setSize(place.size());
    }
}

QRectF RenderFlow::drawingRect() const
{
    const Box& box = flow().box();
    const auto outside = [](double margin) { return std::max(0.0, -margin); };
    // A frame may reach past the item: without margins and with borders of 2, its right line is
    // centred 1 beyond the width and painted up to 2 beyond it. Negative margins push it further
    // out, by 5 for a margin of -5.
    return FlowItem::drawingRect() + 2 * box.borderWidths() +
           QMarginsF(outside(box.margin.left()), outside(box.margin.top()), outside(box.margin.right()),
                     outside(box.margin.bottom()));
}

void RenderFlow::paint(QPainter& painter, const QRectF& visible) const
{
    // The frame goes first so that the text lies on top of its background.
    if (m_containingBlock)
        paintFrame(painter);
    FlowItem::paint(painter, visible);
}

void RenderFlow::paintFrame(QPainter& painter) const
{
    const Box& box = flow().box();
    const QMarginsF border = box.borderWidths();
    const QRectF frame(
        box.margin.left() + border.left() + border.right() / 2,
        box.margin.top() + border.top() + border.bottom() / 2,
        width() - box.margin.left() - box.margin.right() - (border.left() + border.right()) / 2,
        height() - box.margin.top() - box.margin.bottom() - (border.top() + border.bottom()) / 2);
    // Corners are rounded only when all four borders are there, as the outline is then drawn in
    // one stroke.
    const double radius = box.hasAllBorders() ? box.borderRadius / 2 : 0;
    const auto penFor = [](const Box::Border& side) { return QPen(side.color, side.width); };

    if (const QColor background = flow().computedFormat().backgroundColor; background.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(frame, radius, radius);
        // Reset so that the outline below does not fill the frame as well.
        painter.setBrush(Qt::NoBrush);
    }

    if (radius > 0) {
        // One pen serves the whole outline, that of the last border, which is the left one.
        painter.setPen(penFor(box.borders.back()));
        painter.drawRoundedRect(frame, radius, radius);
        return;
    }
    const QPointF corners[] = {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()};
    for (size_t side = 0; side < box.borders.size(); ++side) {
        if (box.borders[side].isDrawn()) {
            painter.setPen(penFor(box.borders[side]));
            // Side i runs from corner i to the next, so the borders are ordered top, right,
            // bottom, left, and the last one leads back to the first corner.
            painter.drawLine(corners[side], corners[(side + 1) % box.borders.size()]);
        }
    }
}

} // namespace textLayout

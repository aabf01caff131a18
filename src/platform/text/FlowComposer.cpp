/*
 * Composes a flow by setting all its blocks in one long column from top to bottom and then, if the
 * format asks for several columns, cutting that column up. Placement carries a running bottom, the
 * space still owed after the last paragraph, and the floats so far, so blocks must be placed in
 * document order. Line breaking may be done beforehand on several threads, but positions are
 * settled one after another. Stored positions stay in the long column; lookups, painting and the
 * dump shift them to the column where they are shown.
 */
#include "platform/text/FlowComposer.h"

#include "platform/base/AtOnce.h"
#include "platform/base/Numbers.h"
#include "platform/text/ParagraphLayout.h"
#include "platform/text/TextFlow.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace text {

namespace {

/// In font sizes.
constexpr double LIST_INDENT = 1.75;
constexpr double MARKER_GAP = 0.5;

constexpr double INFINITE = std::numeric_limits<double>::infinity();
/// In characters: below this, the other threads would start up for less than they save.
constexpr qsizetype WORTH_LAYING_OUT_AHEAD = 2000;

// Styles other than Decimal and Disc give an empty text, for which the caller adds no marker.
QString markerText(ComputedFormat::ListStyle style, int number)
{
    if (style == ComputedFormat::ListStyle::Decimal)
        return QString::number(number) + '.';
    return style == ComputedFormat::ListStyle::Disc ? QStringLiteral("•") : QString();
}

/// Calls `visit` with the layout of each paragraph that still has one.
template <class Visit>
void forEachLayout(const std::vector<const ParagraphElement*>& paragraphs, Visit visit)
{
    for (const ParagraphElement* paragraph : paragraphs) {
        if (const ParagraphLayout* layout = paragraph->currentLayout())
            visit(*layout);
    }
}

// Counts through nested groups; a child that is not a group is taken to be a leaf without a check.
qsizetype lengthOf(const FlowGroupElement& group)
{
    qsizetype length = 0;
    for (const auto& child : group.childElements()) {
        if (const auto* inner = qobject_cast<const FlowGroupElement*>(child.get()))
            length += lengthOf(*inner);
        else
            length += static_cast<const FlowLeafElement&>(*child).textLength();
    }
    return length;
}

} // namespace

FlowComposer::FlowComposer(TextFlow& flow, std::optional<double> width) : m_width(width)
{
    const QMarginsF padding = flow.padding();
    const int columns = width ? flow.computedFormat().columnCount : 1;
    // The pitch runs from one column's start to the next, gap included, and is rounded down to
    // whole pixels. With a width of 640, paddings of 10, a gap of 20 and 3 columns it is floor(640
    // / 3) = 213. The composing width becomes 10 + 213 - 20 + 10 = 213, which leaves 193 for text
    // once the padding is taken off again.
    if (columns > 1) {
        const double gap = flow.computedFormat().columnGap;
        m_columnPitch = std::floor((*width - padding.left() - padding.right() + gap) / columns);
        m_width = padding.left() + m_columnPitch - gap + padding.right();
    }

    m_bottom = padding.top();
    m_contentSize.setWidth(padding.left() + padding.right());
    layOutAhead(flow, {padding.left(), padding.right()});
    placeChildren(flow, {padding.left(), padding.right()});
    // A float may hang below the last paragraph. This has to come before the balancing, which
    // divides the height up to `m_bottom`.
    for (const FloatArea::Placed& placed : m_floats.floats())
        m_bottom = std::max(m_bottom, placed.rectangle.bottom());

    balanceColumns(columns, padding.top());
    // Counts the columns really made, which can be fewer than asked for when there are too few
    // lines to cut between.
    m_contentSize.rwidth() += columnShift(m_columnTops.size() - 1).x();
    m_contentSize.setHeight(m_bottom + padding.bottom());
}

/// Breaks the lines of the new paragraphs at once, on the cores that are free, each at the width that it
/// will have unless floats narrow it. Placing them after that only checks the guess, and lays out again
/// whatever floats have moved.
void FlowComposer::layOutAhead(const FlowGroupElement& flow, Edges edges)
{
    if (base::atOnceThreads() == 1)
        return;
    std::vector<std::pair<ParagraphElement*, Edges>> fresh;
    findFresh(flow, edges, fresh);
    qsizetype length = 0;
    for (const auto& [paragraph, edges] : fresh)
        length += lengthOf(*paragraph);
    if (fresh.size() < 2 || length < WORTH_LAYING_OUT_AHEAD)
        return;

    std::vector<ParagraphLayout*> ready;
    // The layouts are fetched and prepared here, one after another; only the line breaking is
    // shared out, and there each index works on a layout of its own.
    for (const auto& [paragraph, edges] : fresh) {
        ParagraphLayout& layout = paragraph->layout();
        if (layout.prepareAhead(widthWithin(edges)))
            ready.push_back(&layout);
    }
    m_laidOutAhead = static_cast<int>(ready.size());
    base::atOnce(m_laidOutAhead, [&](int index) { ready[index]->breakLines(); });
}

/// As `placeBlock` finds them, without floats.
void FlowComposer::findFresh(const FlowGroupElement& container, Edges edges,
                             std::vector<std::pair<ParagraphElement*, Edges>>& fresh) const
{
    for (const auto& child : container.childElements()) {
        // Outside paragraphs, the children of a group must themselves be groups; the cast does not
        // check it, nor does the one in `placeChildren`.
        auto& block = static_cast<FlowGroupElement&>(*child);
        const QMarginsF padding = block.computedFormat().padding;
        Edges inner{edges.left + padding.left(), edges.right + padding.right()};
        if (auto* paragraph = qobject_cast<ParagraphElement*>(&block)) {
            if (!paragraph->currentLayout())
                fresh.emplace_back(paragraph, inner);
            continue;
        }
        // Has to give the same edge as `placeListItem` does when no float stands on the left,
        // where the band begins at 0. Otherwise the width guessed here would be wrong and the
        // lines would be broken twice.
        if (qobject_cast<ListItemElement*>(&block))
            inner.left =
                std::max(inner.left, 0.0) + base::roundHalfUp(LIST_INDENT * block.computedFormat().fontSize);
        findFresh(block, inner, fresh);
    }
}

std::optional<double> FlowComposer::widthWithin(Edges edges) const
{
    // Without a width the lines are unlimited; edges that together exceed the width leave 0 rather
    // than a negative room.
    return m_width ? std::optional(std::max(0.0, *m_width - edges.left - edges.right)) : std::nullopt;
}

void FlowComposer::placeChildren(const FlowGroupElement& container, Edges edges)
{
    // Each container numbers its own items from 1, so a nested list starts afresh, and blocks
    // between items do not advance the count.
    int itemNumber = 0;
    for (const auto& child : container.childElements())
        placeBlock(static_cast<FlowGroupElement&>(*child), edges, itemNumber);
}

void FlowComposer::placeBlock(FlowGroupElement& block, Edges edges, int& itemNumber)
{
    const QMarginsF padding = block.computedFormat().padding;
    // Edges add up on the way down through nested blocks, while the vertical padding goes straight
    // into the running bottom.
    edges = {edges.left + padding.left(), edges.right + padding.right()};
    m_bottom += padding.top();

    if (auto* paragraph = qobject_cast<ParagraphElement*>(&block))
        placeParagraph(*paragraph, edges);
    else if (qobject_cast<ListItemElement*>(&block))
        placeListItem(block, edges, ++itemNumber);
    else
        placeChildren(block, edges);
    m_bottom += padding.bottom();
}

void FlowComposer::placeParagraph(ParagraphElement& paragraph, Edges edges)
{
    const ComputedFormat& format = paragraph.computedFormat();
    // The spaces of two neighbours do not add up: 12 after the one and 8 before the other give 12,
    // not 20. The first paragraph gets no space above it.
    const double space = m_paragraphs.empty() ? 0 : std::max(m_pendingSpace, format.paragraphSpaceBefore);

    ParagraphLayout& layout = paragraph.layout();
    layout.origin = {edges.left, m_bottom + space};
    // The layout works in the paragraph's own coordinates, so the floats above are handed over
    // relative to its origin, which must be set first.
    if (layout.layOut(widthWithin(edges), m_floats.seenFrom(layout.origin))) {
        // Letters may reach out of a tight line.
        m_changedArea |= QRectF(-MAX_LENGTH, layout.origin.y() - format.fontSize, 2 * MAX_LENGTH,
                                layout.height() + 2 * format.fontSize);
    }
    m_paragraphs.push_back(&paragraph);

    double right = 0;
    for (const ParagraphLayout::Line& line : layout.lines())
        right = std::max(right, line.box.right());
    // Floats anchored in this paragraph join the shared list in flow coordinates, so that the
    // paragraphs after it make way for them too.
    for (const auto& [rectangle, isLeft] : layout.ownFloats()) {
        m_floats.add({rectangle.translated(layout.origin), isLeft});
        right = std::max(right, rectangle.right());
    }
    m_contentSize.setWidth(std::max(m_contentSize.width(), edges.left + right + edges.right));

    const auto firstLine = std::find_if(layout.lines().begin(), layout.lines().end(),
                                        [](const auto& line) { return line.box.height() > 0; });
    // A paragraph without a line of any height adds no baseline and moves neither the bottom nor
    // the pending space, so the space owed by the paragraph before it still counts for the next
    // one. Its floats have been added all the same.
    if (firstLine == layout.lines().end())
        return;
    m_baselines.push_back(layout.origin.y() + firstLine->baseline);
    m_bottom = layout.origin.y() + layout.height();
    m_pendingSpace = format.paragraphSpaceAfter;
}

void FlowComposer::placeListItem(const FlowGroupElement& item, Edges edges, int number)
{
    const ComputedFormat& format = item.computedFormat();
    const double indent = base::roundHalfUp(LIST_INDENT * format.fontSize);
    // Beside a float, the marker needs its room as well.
    const double besideFloat = m_floats.bandAt(m_bottom + m_pendingSpace, 0, INFINITE).left;
    // With a font size of 16 the indent is 28, so beside a left float that ends at 100 the item's
    // text starts at 128.
    edges.left = std::max(edges.left, besideFloat) + indent;

    // The first baseline added from here on is that of the item's first line, even if it lies in a
    // nested list; the marker is set on it.
    const size_t firstLine = m_baselines.size();
    placeChildren(item, edges);
    // An item without text still takes up one line, so that its marker has a baseline and the next
    // item does not land on top of it.
    if (m_baselines.size() == firstLine) {
        m_baselines.push_back(m_bottom + lineExtent(format).above);
        m_bottom += lineExtent(format).height();
    }

    const QString text = markerText(format.listStyleType, number);
    // Measured back from the text, so markers of different widths, such as "9." and "10.", end at
    // the same place.
    const double width = QFontMetricsF(format.font).horizontalAdvance(text) + MARKER_GAP * format.fontSize;
    if (!text.isEmpty())
        m_markers.push_back({&item, text, {edges.left - width, m_baselines[firstLine]}});
}

/// Cuts the one long column into `count`, each as near an equal share as it can be. A column begins with a
/// paragraph, so that no sentence runs on across the gap; only a text of too few paragraphs is cut between
/// lines.
void FlowComposer::balanceColumns(int count, double top)
{
    if (count == 1)
        return;

    // Must be read before `m_columnTops` is replaced: until then there is a single column and
    // nothing is shifted, so these are positions in the long column.
    const std::vector<QRectF> lines = lineRects();
    std::vector<double> cuts;
    forEachLayout(m_paragraphs, [&](const ParagraphLayout& layout) {
        const auto first = std::find_if(layout.lines().begin(), layout.lines().end(),
                                        [](const auto& line) { return line.box.height() > 0; });
        // The paragraph that starts with the very first line is no cut, since the first column
        // begins there anyway.
        if (first != layout.lines().end() && !lines.empty() &&
            layout.origin.y() + first->box.top() > lines[0].top())
            cuts.push_back(layout.origin.y() + first->box.top());
    });
    // Making `count` columns takes `count - 1` cuts. With fewer paragraph starts than that, every
    // line but the first may begin a column.
    if (std::ssize(cuts) < count - 1) {
        cuts.clear();
        for (size_t i = 1; i < lines.size(); ++i)
            cuts.push_back(lines[i].top());
    }

    const double share = (m_bottom - top) / count;
    // From here `m_bottom` grows to the foot of the tallest column, while `end` keeps the foot of
    // the long one.
    const double end = std::exchange(m_bottom, top);
    m_columnTops = {top};
    auto next = cuts.begin();
    for (int column = 1; column < count && next != cuts.end(); ++column) {
        // The cut nearest the share's end, of those that leave a cut for each column still to come.
        const double target = top + column * share;
        // With 5 cuts and 3 columns, the first round holds back one cut and chooses among the
        // other four. The `- 1` leaves at least one candidate even when there are too few cuts to
        // go round.
        const auto last = cuts.end() - std::min<std::ptrdiff_t>(count - 1 - column, cuts.end() - next - 1);
        auto best = next;
        for (auto cut = next; cut != last; ++cut) {
            // On a tie the later cut wins: for a target of 100, cuts at 90 and 110 give 110, so
            // the earlier column takes more.
            if (std::abs(*cut - target) <= std::abs(*best - target))
                best = cut;
        }
        // The column ends with its lowest line above the cut, so the space before the next
        // paragraph does not make it taller.
        double bottom = m_columnTops.back();
        for (const QRectF& line : lines) {
            if (line.top() < *best)
                bottom = std::max(bottom, line.bottom());
        }
        m_bottom = std::max(m_bottom, top + bottom - m_columnTops.back());
        m_columnTops.push_back(*best);
        next = best + 1;
    }
    // The last column runs to the foot of the long one, floats and closing padding included: with
    // a top of 0, an end of 300 and a last cut at 210 it is 90 high.
    m_bottom = std::max(m_bottom, top + end - m_columnTops.back());
}

std::pair<double, double> FlowComposer::columnRange(size_t column) const
{
    // A hair above the first line, whose top has been through sums of fractions.
    const auto topOf = [this](size_t index) { return m_columnTops[index] - 0.01; };
    // The first range is open upwards and the last downwards, so that any height belongs to some
    // column, even one above the first line or below the last.
    return {column > 0 ? topOf(column) : -INFINITE,
            column + 1 < m_columnTops.size() ? topOf(column + 1) : INFINITE};
}

QPointF FlowComposer::columnShift(size_t column) const
{
    // With column tops of 10 and 210 and a pitch of 213, the second column is shifted by (213,
    // -200): a line at 230 is shown at 30. A single column has a shift of zero.
    return {static_cast<double>(column) * m_columnPitch, m_columnTops.front() - m_columnTops[column]};
}

QPointF FlowComposer::shiftAt(double y) const
{
    size_t column = 0;
    // Ends at the last column at the latest, as its range has no lower end.
    while (y >= columnRange(column).second)
        ++column;
    return columnShift(column);
}

std::optional<QRectF> FlowComposer::changedArea() const
{
    // The area is gathered in long-column coordinates, which match what is shown only while the
    // pitch is 0.
    return m_floats.floats().empty() && m_columnPitch == 0 ? std::optional(m_changedArea) : std::nullopt;
}

std::vector<QRectF> FlowComposer::lineRects() const
{
    std::vector<QRectF> rectangles;
    forEachLayout(m_paragraphs, [&](const ParagraphLayout& layout) {
        for (const ParagraphLayout::Line& line : layout.lines()) {
            const QRectF box = line.box.translated(layout.origin);
            // A line belongs whole to the column in which its top lies.
            if (box.height() > 0)
                rectangles.push_back(box.translated(shiftAt(box.top())));
        }
    });
    return rectangles;
}

std::optional<QRectF> FlowComposer::characterRect(const FlowLeafElement& leaf, qsizetype index) const
{
    const ParagraphElement* paragraph = leaf.getParagraph();
    const ParagraphLayout* layout = paragraph ? paragraph->currentLayout() : nullptr;
    std::optional<QRectF> rectangle = layout ? layout->characterRect(leaf, index) : std::nullopt;
    // The middle decides the column, not the top: a rectangle that reaches a little above its line
    // could otherwise fall into the column before. There is a rectangle only if there was a
    // layout, so `layout` is not null here.
    if (rectangle)
        rectangle->translate(layout->origin + shiftAt(layout->origin.y() + rectangle->center().y()));
    return rectangle;
}

std::optional<QRectF> FlowComposer::solidRect(const FlowLeafElement& leaf) const
{
    const ParagraphElement* paragraph = leaf.getParagraph();
    const ParagraphLayout* layout = paragraph ? paragraph->currentLayout() : nullptr;
    std::optional<QRectF> rectangle = layout ? layout->solidRect(leaf) : std::nullopt;
    if (rectangle)
        rectangle->translate(layout->origin + shiftAt(layout->origin.y() + rectangle->center().y()));
    return rectangle;
}

FlowLeafElement* FlowComposer::leafAt(QPointF point) const
{
    FlowLeafElement* leaf = nullptr;
    for (size_t column = 0; column < m_columnTops.size(); ++column) {
        const QPointF inColumn = point - columnShift(column);
        // The point is taken back into the long column as if it lay in this column, and dropped if
        // that height belongs to another one. With tops of 0 and 200 and a pitch of 213, the point
        // (230, 50) becomes (17, 250) for the second column, which is within its range.
        if (shiftAt(inColumn.y()) != columnShift(column))
            continue;
        forEachLayout(m_paragraphs, [&](const ParagraphLayout& layout) {
            // The loop cannot stop early, so the first leaf found is kept.
            leaf = leaf ? leaf : layout.leafAt(inColumn - layout.origin);
        });
    }
    return leaf;
}

void FlowComposer::paint(QPainter& painter, const QRectF& visible) const
{
    const QTransform transform = painter.transform();
    for (size_t column = 0; column < m_columnTops.size(); ++column) {
        // Every paragraph is offered to every column with the column's range in the paragraph's
        // own coordinates, so that one cut between lines can show its parts in two places.
        const std::pair<double, double> range = columnRange(column);
        forEachLayout(m_paragraphs, [&](const ParagraphLayout& layout) {
            const QPointF corner = layout.origin + columnShift(column);
            painter.translate(corner);
            layout.paint(painter, visible.translated(-corner),
                         {range.first - layout.origin.y(), range.second - layout.origin.y()});
            // Restoring the saved transform, rather than translating back, keeps rounding errors
            // from piling up over many paragraphs.
            painter.setTransform(transform);
        });
    }

    for (const Marker& marker : m_markers) {
        // Font and ink are asked of the item only now, so the item has to outlive this
        // composition.
        painter.setFont(marker.item->computedFormat().font);
        painter.setPen(marker.item->computedFormat().ink());
        // The marker shares the baseline of its item's first line and so follows that line into
        // its column.
        painter.drawText(marker.position + shiftAt(marker.position.y()), marker.text);
    }
}

QString FlowComposer::dump() const
{
    // The column is found from the exact height; rounding comes last, so that it cannot move a
    // point across a cut.
    const auto place = [this](QPointF point) {
        point += shiftAt(point.y());
        return QString("%1,%2 ").arg(base::roundToInt(point.x())).arg(base::roundToInt(point.y()));
    };
    const auto box = [&](const QRectF& rectangle) {
        return place(rectangle.topLeft()) + QString("%1x%2 ")
                                                .arg(base::roundToInt(rectangle.width()))
                                                .arg(base::roundToInt(rectangle.height()));
    };

    QStringList rows;
    // A paragraph's floats come before its lines, and the markers follow after all paragraphs, not
    // beside their items.
    forEachLayout(m_paragraphs, [&](const ParagraphLayout& layout) {
        for (const FloatArea::Placed& placed : layout.ownFloats())
            rows << box(placed.rectangle.translated(layout.origin)) + "(float)";
        for (const ParagraphLayout::Line& line : layout.lines()) {
            if (line.box.height() > 0)
                rows << box(line.box.translated(layout.origin)) + layout.textOf(line);
        }
    });
    for (const Marker& marker : m_markers)
        rows << place(marker.position) + marker.text;
    return rows.join('\n');
}

} // namespace text

/*
 * Breaks a paragraph into lines beside floating graphics, paints it, and tells where its
 * characters and leaves lie. layOut calls prepare, which shapes the text when needed and clears
 * the old result, and breakLines, which takes lines from Qt's text layout and places the floats on
 * the way. Queries and painting then work on those lines and on the runs of the shaped text, with
 * rectOf turning a run on a line into a rectangle. Measured positions are cached, and prepare
 * discards them when they no longer hold.
 */
#include "platform/text/ParagraphLayout.h"

#include "platform/text/FlowGroupElement.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace text {

namespace {

// Ten times the longest length, so that even the widest graphic leaves room on a line without a
// limit.
constexpr double UNBOUNDED_WIDTH = 10 * MAX_LENGTH;

QRectF withoutPadding(const QRectF& rectangle, const ShapedParagraph::Run& run)
{
    return run.graphic ? rectangle.marginsRemoved(run.graphic->computedFormat().padding) : rectangle;
}

} // namespace

double ParagraphLayout::width() const
{
    return m_width.value_or(UNBOUNDED_WIDTH);
}

// m_floats starts as a copy of the floats that came before, and this paragraph's are appended:
// with two before and three now, the last one is its own. The span looks into m_floats, so do not
// keep it across placeNextFloat.
std::span<const FloatArea::Placed> ParagraphLayout::ownFloats() const
{
    return std::span(m_floats.floats()).subspan(m_floatsBefore.floats().size());
}

bool ParagraphLayout::layOut(std::optional<double> width, const FloatArea& floats)
{
    if (m_shaped && width == m_width && floats == m_floatsBefore)
        return std::exchange(m_isUnreported, false);
    prepare(width, floats);
    breakLines();
    m_isUnreported = false;
    return true;
}

bool ParagraphLayout::prepareAhead(std::optional<double> width)
{
    if (m_shaped)
        return false;
    prepare(width, {});
    m_isUnreported = true;
    return true;
}

void ParagraphLayout::prepare(std::optional<double> width, const FloatArea& floats)
{
    // The text itself is shaped alike at any width and only its lines differ. A graphic may be as
    // wide as a percentage of the paragraph, so with graphics a new width needs new shaping, as
    // does a change between a limited and an unlimited width.
    if (!m_shaped || width.has_value() != m_width.has_value() ||
        (width != m_width && m_shaped->hasGraphics())) {
        m_shaped.emplace(m_paragraph, width);
        m_advances.clear();
    }

    m_width = width;
    // One copy grows with the paragraph's own floats, while the other stays as given, to be
    // compared on the next call.
    m_floats = m_floatsBefore = floats;
    m_strut = lineExtent(m_paragraph.computedFormat());
    m_height = 0;
    m_lines.clear();
    m_xs.clear();
    m_floatRuns.clear();
    for (const Run& run : m_shaped->runs()) {
        // These pointers lead into the shaped paragraph's runs and are void once it is replaced,
        // so the list is rebuilt here each time.
        if (run.isFloat())
            m_floatRuns.push_back(&run);
    }
}

void ParagraphLayout::breakLines()
{
    QTextLayout& layout = m_shaped->layout();
    layout.beginLayout();
    for (QTextLine text = layout.createLine(); text.isValid(); text = layout.createLine())
        breakLine(text);
    layout.endLayout();

    // Floats that came due on no line, such as those in a paragraph without other content, go
    // below the last one.
    while (ownFloats().size() < m_floatRuns.size())
        placeNextFloat();
}

void ParagraphLayout::breakLine(QTextLine text)
{
    fitBesideFloats(text);
    Line line{.hasText = false, .text = text};

    // Starting from the paragraph's own extent keeps a line from being lower than its font asks,
    // however small its runs are.
    Extent extent = m_strut;
    double tallestGraphic = 0;
    for (const Run& run : m_shaped->runsWithin(line.start(), line.end())) {
        const int start = std::max(run.start, line.start());
        const int end = std::min(run.end, line.end());
        if (start == end || m_shaped->isInvisible(start, end))
            continue;
        extent = {std::max(extent.above, run.line.above), std::max(extent.below, run.line.below)};
        if (run.graphic)
            tallestGraphic = std::max(tallestGraphic, run.line.height());
        else
            line.hasText = true;
    }
    // An empty paragraph is a blank line, unless it is only there to carry floats.
    if (text.textLength() == 0)
        line.hasText = m_floatRuns.empty() || !m_lines.empty();

    // A line of graphics alone is only as high as the tallest of them, without room for letters.
    // Rounding up keeps the line tops on whole pixels as long as the paragraph has not been moved
    // past a fractional float.
    const double height = std::ceil(line.hasText ? extent.height() : tallestGraphic);
    line.baseline = m_height + (line.hasText ? extent.above : std::min(extent.above, height));
    text.setPosition({text.x(), line.baseline - text.ascent()});
    line.box = {text.naturalTextRect().left(), m_height, text.naturalTextWidth(), height};
    m_lines.push_back(line);
    m_height += height;
}

/// Gives the line its width, after placing the floats that belong to it, and lower down when it must be.
void ParagraphLayout::fitBesideFloats(QTextLine& text)
{
    // Each round places a float, moves below one or ends. After the first two the width available
    // may have changed, so the same line is measured again.
    for (;;) {
        FloatArea::Band band = m_floats.bandAt(m_height, m_strut.height(), width());
        // Taken before the indent is added, since only floats can make it worthwhile to move down.
        const bool isNarrowed = band.width() < width();
        band.left += m_lines.empty() ? m_paragraph.computedFormat().textIndent : 0;
        text.setPosition({band.left, 0});
        text.setLineWidth(std::max(0.0, band.width()) + WIDTH_TOLERANCE);

        if (floatFitsIn(text, band))
            placeNextFloat();
        else if (isNarrowed && overflows(text, band))
            m_height = m_floats.nextBottom(m_height).value();
        else
            return;
    }
}

/// Whether the next float is due before the line's end, and leaves room for the text in front of it.
bool ParagraphLayout::floatFitsIn(const QTextLine& text, const FloatArea::Band& band) const
{
    if (ownFloats().size() == m_floatRuns.size())
        return false;
    // Floats are placed in the order of the text, so the number already placed is the index of the
    // next.
    const Run& run = *m_floatRuns[ownFloats().size()];
    // With nothing visible in front of it the float is placed even if it is too wide for the band,
    // as there is no text to wait for.
    if (run.start <= text.textStart() || m_shaped->isInvisible(text.textStart(), run.start))
        return true;
    return run.start <= text.textStart() + text.textLength() &&
           text.cursorToX(run.start) - text.cursorToX(text.textStart()) + run.width <= band.width();
}

/// Whether not even the line's first word fits.
bool ParagraphLayout::overflows(const QTextLine& text, const FloatArea::Band& band) const
{
    if (text.textLength() == 0)
        return false;
    // If Qt had to break inside the first word, the piece fits but the word does not. With one
    // character more than the line holds, "wonderful" cut after four letters gives "wonde", whose
    // next break lies at 5 and so past 4. After "well-" the break lies at 5, just where the line
    // ends, and nothing overflows.
    if (text.naturalTextWidth() > band.width() + WIDTH_TOLERANCE)
        return true;
    // Qt's finder misses the break after a blank between two numbers.
    const QString start = m_shaped->layout().text().mid(text.textStart(), text.textLength() + 1);
    return !start.contains(' ') &&
           QTextBoundaryFinder(QTextBoundaryFinder::Line, start).toNextBoundary() > text.textLength();
}

void ParagraphLayout::placeNextFloat()
{
    const Run& run = *m_floatRuns[ownFloats().size()];
    // Without a paragraph width there is no right edge to stand at, and the float would land at
    // the end of the unbounded line, so it goes left.
    const bool isLeft = !m_width || run.graphic->floating() == Float::Left;
    m_floats.place({run.width, std::ceil(run.body.height())}, isLeft, m_height, width());
}

// The last line is left out of the search, so that a position at the very end of the text still
// finds it. There must be at least one line.
const ParagraphLayout::Line& ParagraphLayout::lineAt(int position) const
{
    return *std::partition_point(m_lines.begin(), m_lines.end() - 1,
                                 [position](const Line& line) { return line.end() <= position; });
}

// A run may span several lines, so start and end are cut to this one. Graphics and solid spans
// keep their own width instead of being measured by the cursor. On a line without text they hang
// from its top rather than from the baseline.
QRectF ParagraphLayout::rectOf(const Run& run, const Line& line, int start, int end) const
{
    const double left = xAt(line, std::max(start, line.start()));
    const double width =
        run.graphic || run.solidSpan ? run.width : xAt(line, std::min(end, line.end())) - left;
    const double top = line.hasText ? line.baseline - run.body.above : line.box.top();
    return {left, top, width, run.body.height()};
}

const ParagraphLayout::Run* ParagraphLayout::runOf(const FlowLeafElement& leaf) const
{
    const std::vector<Run>& runs = m_shaped->runs();
    const auto run =
        std::find_if(runs.begin(), runs.end(), [&](const Run& one) { return one.leaf == &leaf; });
    return run == runs.end() ? nullptr : &*run;
}

std::optional<QRectF> ParagraphLayout::characterRect(const FlowLeafElement& leaf, qsizetype index) const
{
    const Run* run = runOf(leaf);
    // An empty leaf still answers for index 0.
    if (!run || index < 0 || index >= std::max<qsizetype>(leaf.textLength(), 1))
        return {};

    if (run->isFloat())
        return solidRect(leaf);

    // A solid span is placed by its start alone; its letters are told apart below by their
    // advances.
    const int position = run->start + (run->solidSpan ? 0 : run->lettersFrom + static_cast<int>(index));
    QRectF rectangle = rectOf(*run, lineAt(position), position, std::min(position + 1, run->end));
    if (run->solidSpan) {
        // The first and the last letter reach to the ends of the room, so that the span's bounds hold it.
        const qsizetype length = run->solidSpan->text().size();
        const double origin = rectangle.left();
        const double letters = origin + run->roomBefore;
        rectangle.setLeft(index == 0 ? origin : letters + advanceOf(*run, index));
        rectangle.setRight(index + 1 >= length ? origin + run->width : letters + advanceOf(*run, index + 1));
    }
    return withoutPadding(rectangle, *run);
}

std::optional<QRectF> ParagraphLayout::solidRect(const FlowLeafElement& leaf) const
{
    const Run* run = runOf(leaf);
    if (!run || (!run->graphic && !run->solidSpan))
        return {};
    if (run->isFloat()) {
        // m_floatRuns and ownFloats() are in the same order, so the index in one serves for the
        // other.
        const auto position = std::find(m_floatRuns.begin(), m_floatRuns.end(), run) - m_floatRuns.begin();
        return withoutPadding(ownFloats()[position].rectangle, *run);
    }
    return withoutPadding(rectOf(*run, lineAt(run->start), run->start, run->end), *run);
}

double ParagraphLayout::xAt(const Line& line, int position) const
{
    // The key holds the line's index, worked out from its address, so the line must be an element
    // of m_lines and not a copy.
    const auto [place, isNew] = m_xs.try_emplace({&line - m_lines.data(), position});
    if (isNew)
        place->second = line.text.cursorToX(position);
    return place->second;
}

double ParagraphLayout::advanceOf(const Run& run, qsizetype length) const
{
    // Measures the first letters as one piece rather than adding up single ones, so kerning
    // counts. The result does not depend on the line, which is why it outlives a new width that
    // needs no new shaping.
    const auto [place, isNew] = m_advances.try_emplace({run.start, length});
    if (isNew) {
        place->second = QFontMetricsF(run.solidSpan->computedFormat().font)
                            .horizontalAdvance(run.solidSpan->text().left(length));
    }
    return place->second;
}

FlowLeafElement* ParagraphLayout::leafAt(QPointF point) const
{
    for (size_t i = 0; i < m_floatRuns.size(); ++i) {
        if (ownFloats()[i].rectangle.contains(point))
            return m_floatRuns[i]->leaf;
    }
    for (const Line& line : m_lines) {
        if (point.y() < line.box.top() || point.y() >= line.box.bottom())
            continue;
        // The whole height of the line counts, which a finger needs.
        for (const Run& run : m_shaped->runsWithin(line.start(), line.end())) {
            // Floats are skipped here because their place is not on the line; the loop above has
            // already tested them.
            const QRectF rectangle = rectOf(run, line, run.start, run.end);
            if (!run.isFloat() && point.x() >= rectangle.left() && point.x() < rectangle.right())
                return run.leaf;
        }
    }
    return nullptr;
}

void ParagraphLayout::paint(QPainter& painter, const QRectF& visible, std::pair<double, double> range) const
{
    const auto shows = [&](const QRectF& box) {
        // Letters may reach out of a tight line.
        const double overhang = m_paragraph.computedFormat().fontSize;
        // The range includes its start but not its end, so a line that begins at 100 belongs to
        // 100–200 and not to 0–100, and adjoining ranges never paint it twice.
        return box.top() >= range.first && box.top() < range.second &&
               box.bottom() + overhang > visible.top() && box.top() - overhang < visible.bottom();
    };
    for (size_t i = 0; i < m_floatRuns.size(); ++i) {
        if (const QRectF& box = ownFloats()[i].rectangle; shows(box))
            m_floatRuns[i]->graphic->paint(painter, withoutPadding(box, *m_floatRuns[i]));
    }
    for (const Line& line : m_lines) {
        if (shows(line.box))
            paintLine(painter, line);
    }
}

void ParagraphLayout::paintLine(QPainter& painter, const Line& line) const
{
    for (const Run& run : m_shaped->runsWithin(line.start(), line.end())) {
        const ComputedFormat& format = run.leaf->computedFormat();
        const bool hasShape = !run.graphic && (format.outlineColor.isValid() || format.borderRadius > 0);
        // Plain text needs nothing here, as the line draws it below.
        if (run.isFloat() ||
            (!run.graphic && !run.solidSpan && !format.backgroundColor.isValid() && !hasShape))
            continue;

        const QRectF rectangle = rectOf(run, line, run.start, run.end);
        if (run.graphic) {
            run.graphic->paint(painter, withoutPadding(rectangle, run));
        } else if (hasShape) {
            paintShape(painter, *run.leaf, rectangle);
        } else if (format.backgroundColor.isValid()) {
            painter.fillRect(rectangle, format.backgroundColor);
        }
        if (run.solidSpan) {
            painter.setFont(format.font);
            painter.setPen(format.ink());
            painter.drawText(QPointF(rectangle.left(), line.baseline), run.solidSpan->text());
        }
    }
    // The line's text comes after the loop so that it lies over the backgrounds.
    painter.setPen(m_paragraph.computedFormat().ink());
    line.text.draw(&painter, {});
}

/// Around the text and its padding: its background, and its outline. Pressed, it is shaded in its outline's
/// colour, or darker where it has a background.
void ParagraphLayout::paintShape(QPainter& painter, const FlowLeafElement& leaf, const QRectF& letters)
{
    const ComputedFormat& format = leaf.computedFormat();
    // The half pixels put the one pixel outline on pixel centres, where it is sharp. Only the top
    // and bottom padding is added, since the sides come with the rectangle.
    const QRectF shape =
        letters.adjusted(0.5, 0.5 - format.padding.top(), -0.5, format.padding.bottom() - 0.5);
    QColor fill = format.backgroundColor;
    if (leaf.isPressed()) {
        fill = fill.isValid() ? fill.darker(125)
                              : QColor(format.outlineColor.isValid() ? format.outlineColor : format.color);
        // Asks for the declared background, because the fill is valid in either case by now.
        if (!format.backgroundColor.isValid())
            fill.setAlphaF(0.2f);
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(format.outlineColor.isValid() ? QPen(format.outlineColor, 1) : Qt::NoPen);
    painter.setBrush(fill.isValid() ? QBrush(fill) : Qt::NoBrush);
    // At most half the height, which gives round ends: a radius of 50 on a shape 20 high becomes
    // 10.
    const double radius = std::min(format.borderRadius, shape.height() / 2);
    painter.drawRoundedRect(shape, radius, radius);
    painter.restore();
}

// Describes a line as text: a solid span stands in brackets, a graphic in the line is an empty
// pair, and a float leaves no trace.
QString ParagraphLayout::textOf(const Line& line) const
{
    QString text;
    for (const Run& run : m_shaped->runsWithin(line.start(), line.end())) {
        const int start = std::max(run.start, line.start());
        if (run.solidSpan)
            text += '[' + run.solidSpan->text() + ']';
        else if (run.graphic)
            text += run.isFloat() ? "" : "[]";
        else
            text += m_shaped->layout().text().mid(start, std::min(run.end, line.end()) - start);
    }
    return text.remove(ZERO_WIDTH_SPACE).trimmed();
}

} // namespace text

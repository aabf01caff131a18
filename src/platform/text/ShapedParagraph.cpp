/*
 * Flattens a paragraph's tree of leaves into one string with format ranges, and gives both to a
 * QTextLayout. Alongside it keeps a list of runs that leads from positions in the string back to
 * the leaves. The constructor goes through the leaves first and sets up the layout only once text
 * and ranges are complete. Whatever must stand in a line as one block becomes a transparent dash,
 * stretched to the needed width. The text only grows while runs are added, so they end up sorted
 * by position, and the searches depend on that.
 */
#include "platform/text/ShapedParagraph.h"

#include "platform/base/Numbers.h"
#include "platform/text/FlowGroupElement.h"

#include <QFontMetricsF>

#include <algorithm>

namespace text {

namespace {

/// Stretched by letter spacing, an invisible dash reserves exactly a given width. The object replacement
/// character reserves nothing outside a QTextDocument, and a no-break space gives wrong widths.
constexpr QChar STAND_IN(0x2014);
/// Keeps the room after a word on the word's line.
constexpr QChar WORD_JOINER(0x2060);
constexpr double DEFAULT_TAB_DISTANCE = 48;

Extent letterExtent(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return {metrics.ascent(), metrics.descent()};
}

} // namespace

QFont unsharedFont(const QFont& font)
{
    // Built up from single properties, since a copy of `font` would share its data.
    QFont own(font.families(), -1, font.weight(), font.italic());
    // A font set in points has a pixel size of -1, so just one of the two units is carried over.
    if (font.pixelSize() > 0)
        own.setPixelSize(font.pixelSize());
    else
        own.setPointSizeF(font.pointSizeF());
    if (!font.styleName().isEmpty())
        own.setStyleName(font.styleName());
    own.setStyleHint(font.styleHint(), font.styleStrategy());
    own.setHintingPreference(font.hintingPreference());
    own.setUnderline(font.underline());
    own.setOverline(font.overline());
    own.setStrikeOut(font.strikeOut());
    // Setting it at all would also stop the font from ignoring the pitch when it is matched.
    if (font.resolveMask() & QFont::FixedPitchResolved)
        own.setFixedPitch(font.fixedPitch());
    own.setKerning(font.kerning());
    own.setCapitalization(font.capitalization());
    own.setLetterSpacing(font.letterSpacingType(), font.letterSpacing());
    own.setWordSpacing(font.wordSpacing());
    own.setStretch(font.stretch());
    // Comes last, because the setters above mark their properties as set explicitly, even those
    // that `font` left open.
    own.setResolveMask(font.resolveMask());
    return own;
}

Extent lineExtent(const ComputedFormat& format)
{
    // Whole pixels keep every baseline sharp.
    const Extent letters = letterExtent(format.font);
    const double height = base::roundHalfUp(format.lineHeight.of(format.fontSize));
    // Letters of 12 above and 4 below in a line of 21 get half the spare 5 on top: 14.5 becomes
    // 15, and 6 remain below. Taking the rest instead of rounding it too keeps the sum at the line
    // height.
    const double above = base::roundHalfUp(letters.above + (height - letters.height()) / 2);
    return {above, height - above};
}

ShapedParagraph::ShapedParagraph(const ParagraphElement& paragraph, std::optional<double> width)
    : m_format(paragraph.computedFormat()), m_width(width)
{
    addLeaves(paragraph);

    // Without a width there is nothing to align the text within.
    QTextOption option(width ? m_format.textAlign : Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabs(m_format.tabStops);
    option.setTabStopDistance(DEFAULT_TAB_DISTANCE);

    m_layout.setText(m_text);
    m_layout.setFont(unsharedFont(m_format.font));
    m_layout.setTextOption(option);
    m_layout.setFormats(m_ranges);
    // Otherwise Qt throws most of the layout's data away after `endLayout`.
    m_layout.setCacheEnabled(true);
}

void ShapedParagraph::addLeaves(const FlowGroupElement& group)
{
    for (const auto& child : group.childElements()) {
        if (const auto* inner = qobject_cast<FlowGroupElement*>(child.get())) {
            addLeaves(*inner);
            continue;
        }

        Run run{.leaf = child->getFirstLeaf(), .start = static_cast<int>(m_text.size())};
        if (auto* span = qobject_cast<SpanElement*>(run.leaf))
            addSpan(run, *span);
        else if (auto* graphic = qobject_cast<InlineGraphicElement*>(run.leaf))
            addGraphic(run, *graphic);
        // A float has added no characters by now, so its run is empty and only marks a place in
        // the text.
        run.end = static_cast<int>(m_text.size());
        m_runs.push_back(run);
    }
}

void ShapedParagraph::addSpan(Run& run, SpanElement& span)
{
    const ComputedFormat& format = span.computedFormat();
    const QMarginsF room = span.room() + format.padding;
    run.body = letterExtent(format.font);
    run.line = lineExtent(format);
    // To the nearest pixel, since a line grows by whole pixels: room that the line's leading all but gives
    // would otherwise move all the text below by a pixel.
    if (room.top() > 0)
        run.line.above = std::max(run.line.above, base::roundHalfUp(run.body.above + room.top()));
    if (room.bottom() > 0)
        run.line.below = std::max(run.line.below, base::roundHalfUp(run.body.below + room.bottom()));
    if (!span.isBreakable()) {
        // The letters stay out of the text, so here they are measured in the span's own font.
        run.solidSpan = &span;
        run.roomBefore = room.left();
        run.width =
            std::min(QFontMetricsF(format.font).horizontalAdvance(span.text()) + room.left() + room.right(),
                     MAX_LENGTH);
        return reserve(run);
    }

    if (room.left() > 0) {
        addStandIn(room.left());
        m_text += WORD_JOINER;
    }
    const qsizetype start = m_text.size();
    // With room on the left this is 2, for the dash and the joiner; without it, 0.
    run.lettersFrom = static_cast<int>(start) - run.start;
    // One character replaces another, so positions in the span still match those in the text.
    m_text += QString(span.text()).replace('\n', QChar::LineSeparator);
    if (room.right() > 0) {
        m_text += WORD_JOINER;
        addStandIn(room.right());
    }
    QTextCharFormat difference;
    if (format.font != m_format.font)
        difference.setFont(format.font);
    if (format.ink() != m_format.ink())
        difference.setForeground(format.ink());
    if (difference.propertyCount() > 0)
        m_ranges.append({static_cast<int>(start), static_cast<int>(span.textLength()), difference});
}

void ShapedParagraph::addGraphic(Run& run, InlineGraphicElement& graphic)
{
    const QMarginsF& padding = graphic.computedFormat().padding;
    const QSizeF picture = graphic.sizeWithin(m_width);
    const QSizeF size = picture.grownBy(padding);
    // Without a baseline of its own, a picture stands on its bottom edge: 20 high with a padding
    // of 3 above and 2 below, it reaches 23 above the baseline and 2 below.
    const double above = base::roundHalfUp(padding.top() + graphic.baseline().value_or(picture.height()));

    m_hasGraphics = true;
    run.graphic = &graphic;
    run.width = size.width();
    run.body = run.line = {above, size.height() - above};
    if (!run.isFloat())
        reserve(run);
}

void ShapedParagraph::reserve(Run& run)
{
    // Content has only no-break spaces to put between elements, and a row of them must still wrap.
    if (m_text.endsWith(STAND_IN) || m_text.endsWith(QChar::Nbsp))
        m_text += ZERO_WIDTH_SPACE;
    // Moved past the space just added, which thus belongs to no run, while the run covers exactly
    // its one character.
    run.start = static_cast<int>(m_text.size());
    addStandIn(run.width);
}

void ShapedParagraph::addStandIn(double width)
{
    const int at = static_cast<int>(m_text.size());
    m_text += STAND_IN;

    QTextCharFormat format;
    format.setForeground(Qt::transparent);
    // A paragraph's underline or strikeout would otherwise show across the gap.
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    // The spacing adds to the dash's own advance: a dash of 16 gets 24 to fill 40, and -6 to fill
    // 10.
    format.setFontLetterSpacing(width - QFontMetricsF(m_format.font).horizontalAdvance(STAND_IN));
    m_ranges.append({at, 1, format});
}

std::span<const ShapedParagraph::Run> ShapedParagraph::runsWithin(int start, int end) const
{
    // With runs at 0-5, 5-5 and 5-8, the range 3 to 8 gives all three, but 5 to 8 only the last,
    // as an empty run at the very start is passed over.
    const auto first =
        std::partition_point(m_runs.begin(), m_runs.end(), [&](const Run& run) { return run.end <= start; });
    return {first,
            std::partition_point(first, m_runs.end(), [&](const Run& run) { return run.start < end; })};
}

bool ShapedParagraph::isInvisible(int start, int end) const
{
    // `all_of` holds for an empty range, hence the check before it.
    return start < end && std::all_of(m_text.begin() + start, m_text.begin() + end,
                                      [](QChar c) { return c == ZERO_WIDTH_SPACE; });
}

} // namespace text

#pragma once

#include "platform/text/InlineGraphicElement.h"

#include <QTextLayout>

#include <span>

namespace text {

/// How far something reaches above and below the baseline.
struct Extent {
    double above = 0;
    double below = 0;

    double height() const { return above + below; }
};

/// Equal to `font`, but sharing nothing with it. Copies of a font share what Qt keeps of it, which laying out
/// text changes, so a text laid out on another thread needs a font of its own. The formats of a layout need
/// none: they keep what they are given property by property.
QFont unsharedFont(const QFont& font);

/// The extent of a line of text in `format`: its line height, shared evenly around the letters.
Extent lineExtent(const ComputedFormat& format);

/// The leaves of a paragraph as one text that Qt can shape and break. Graphics and unbreakable spans stand
/// in it as single characters of their width; floats take no room in it.
class ShapedParagraph {
public:
    struct Run {
        FlowLeafElement* leaf;
        /// The leaf, when it is a graphic.
        InlineGraphicElement* graphic = nullptr;
        /// The leaf, when it is an unbreakable span.
        SpanElement* solidSpan = nullptr;
        int start = 0;
        int end = 0;
        /// Of a graphic with its padding, or of an unbreakable span with its room.
        double width = 0;
        /// Of an unbreakable span, before its letters.
        double roomBefore = 0;
        /// Of a breakable span, the characters that hold its room before its letters.
        int lettersFrom = 0;
        /// Of the letters, or of a graphic with its padding.
        Extent body;
        /// What the run asks of its line.
        Extent line;

        bool isFloat() const { return graphic && graphic->floating() != Float::None; }
    };

    ShapedParagraph(const ParagraphElement& paragraph, std::optional<double> width);

    QTextLayout& layout() { return m_layout; }
    const QTextLayout& layout() const { return m_layout; }
    const std::vector<Run>& runs() const { return m_runs; }
    /// The runs that touch the characters from `start` up to `end`, and the empty ones between those.
    std::span<const Run> runsWithin(int start, int end) const;
    /// Whether the range holds characters, but none that takes any room.
    bool isInvisible(int start, int end) const;
    bool hasGraphics() const { return m_hasGraphics; }

private:
    void addLeaves(const FlowGroupElement& group);
    void addSpan(Run& run, SpanElement& span);
    void addGraphic(Run& run, InlineGraphicElement& graphic);
    void reserve(Run& run);
    /// A transparent stand-in of that width at the end of the text.
    void addStandIn(double width);

    const ComputedFormat m_format;
    const std::optional<double> m_width;
    QString m_text;
    QList<QTextLayout::FormatRange> m_ranges;
    std::vector<Run> m_runs;
    QTextLayout m_layout;
    bool m_hasGraphics = false;
};

inline constexpr QChar ZERO_WIDTH_SPACE(0x200B);

} // namespace text

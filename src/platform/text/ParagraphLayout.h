#pragma once

#include "platform/text/FloatArea.h"
#include "platform/text/ShapedParagraph.h"

#include <map>

namespace text {

/// The lines and floats of one paragraph. Its geometry is measured from the corner of its text.
class ParagraphLayout {
public:
    using Run = ShapedParagraph::Run;

    struct Line {
        /// As wide as the text and as high as the line.
        QRectF box;
        double baseline;
        /// A line without text sets its graphics side by side from its top.
        bool hasText;
        QTextLine text;

        int start() const { return text.textStart(); }
        int end() const { return text.textStart() + text.textLength(); }
    };

    explicit ParagraphLayout(const ParagraphElement& paragraph) : m_paragraph(paragraph) {}

    /// Breaks the text into lines beside `floats`. Does nothing, and gives false, when both are as they were
    /// last time.
    bool layOut(std::optional<double> width, const FloatArea& floats);
    /// For a paragraph never laid out: gets ready to break its text at `width` with no floats around, which
    /// `breakLines` then does on any thread, while nothing else touches the paragraph. The next `layOut`
    /// keeps those lines, and gives true, if that is what it asks for. Gives false when there is nothing to
    /// do.
    bool prepareAhead(std::optional<double> width);
    /// Touches only the paragraph's own text layout, which has fonts of its own, and data read beforehand.
    void breakLines();

    const std::vector<Line>& lines() const { return m_lines; }
    /// Those that the paragraph itself brings.
    std::span<const FloatArea::Placed> ownFloats() const;
    /// Of the lines; floats may reach further.
    double height() const { return m_height; }

    /// For a graphic, its rectangle without padding; for an empty span, a rectangle without width.
    std::optional<QRectF> characterRect(const FlowLeafElement& leaf, qsizetype index) const;
    /// The whole room of a graphic or an unbreakable span, which stands on one line; none for other leaves.
    /// Unlike the rectangles of its letters, it needs no letters shaped.
    std::optional<QRectF> solidRect(const FlowLeafElement& leaf) const;
    FlowLeafElement* leafAt(QPointF point) const;
    /// Paints the lines and floats whose tops lie in `range`, as far as they touch `visible`.
    void paint(QPainter& painter, const QRectF& visible, std::pair<double, double> range) const;

    /// For dumps: a graphic reads "[]", and an unbreakable span its text in brackets.
    QString textOf(const Line& line) const;

    /// Where the flow has put the paragraph's text.
    QPointF origin;

private:
    void prepare(std::optional<double> width, const FloatArea& floats);
    void breakLine(QTextLine text);
    void fitBesideFloats(QTextLine& text);
    bool floatFitsIn(const QTextLine& text, const FloatArea::Band& band) const;
    bool overflows(const QTextLine& text, const FloatArea::Band& band) const;
    void placeNextFloat();
    double width() const;

    const Run* runOf(const FlowLeafElement& leaf) const;
    const Line& lineAt(int position) const;
    /// The part of a run's characters from `start` up to `end` that lies in `line`.
    QRectF rectOf(const Run& run, const Line& line, int start, int end) const;
    /// Where `position` lies across `line`. Asked for by every hit test and every placing of a gap, and
    /// each answer of the text layout shapes the line again. `line` is one of `m_lines`.
    double xAt(const Line& line, int position) const;
    /// Of the first `length` letters of an unbreakable span. Asked for again whenever the text around is laid
    /// out, and shaping the letters each time cost most of an answer's work.
    double advanceOf(const Run& run, qsizetype length) const;
    void paintLine(QPainter& painter, const Line& line) const;
    static void paintShape(QPainter& painter, const FlowLeafElement& leaf, const QRectF& letters);

    const ParagraphElement& m_paragraph;
    std::optional<ShapedParagraph> m_shaped;
    std::optional<double> m_width;
    FloatArea m_floatsBefore;
    /// Those from before, and then one for each of `m_floatRuns`.
    FloatArea m_floats;
    std::vector<const Run*> m_floatRuns;
    std::vector<Line> m_lines;
    /// By the start of a run and a length, for as long as the shaping holds.
    mutable std::map<std::pair<int, qsizetype>, double> m_advances;
    /// By the index of a line and a position, for as long as the lines hold.
    mutable std::map<std::pair<std::ptrdiff_t, int>, double> m_xs;
    Extent m_strut;
    double m_height = 0;
    /// Laid out ahead, and not yet told to the flow.
    bool m_isUnreported = false;
};

} // namespace text

#pragma once

#include "platform/text/FloatArea.h"

#include <QString>

class QPainter;

namespace text {

class FlowGroupElement;
class FlowLeafElement;
class ParagraphElement;
class TextFlow;

/// One composition of a flow: where its paragraphs, floats and list markers stand. A paragraph that has
/// changed since has no geometry until the flow is composed again.
class FlowComposer {
public:
    FlowComposer() = default;
    FlowComposer(TextFlow& flow, std::optional<double> width);

    /// What the text and its floats take, with the flow's padding.
    QSizeF contentSize() const { return m_contentSize; }
    /// Of the first line of text.
    std::optional<double> firstBaseline() const
    {
        return m_baselines.empty() ? std::nullopt : std::optional(m_baselines.front());
    }
    /// Covers the paragraphs that differ from the composition before, provided that the content size is the
    /// same. None when floats or columns may have carried the change elsewhere.
    std::optional<QRectF> changedArea() const;
    /// Each line that takes room, in reading order.
    std::vector<QRectF> lineRects() const;

    /// `index` counts within the leaf. A graphic is one character; an empty span has a place but no width.
    std::optional<QRectF> characterRect(const FlowLeafElement& leaf, qsizetype index) const;
    /// See `ParagraphLayout::solidRect`.
    std::optional<QRectF> solidRect(const FlowLeafElement& leaf) const;
    FlowLeafElement* leafAt(QPointF point) const;
    void paint(QPainter& painter, const QRectF& visible) const;

    /// How many new paragraphs broke their lines at once, on several threads, before they were placed.
    int laidOutAhead() const { return m_laidOutAhead; }

    /// One row for each line and list marker: "x,y widthxheight text", in whole pixels.
    QString dump() const;

private:
    /// How far a block is set in from the two sides of the flow.
    struct Edges {
        double left;
        double right;
    };
    struct Marker {
        const FlowGroupElement* item;
        QString text;
        /// The left end of its baseline.
        QPointF position;
    };

    void layOutAhead(const FlowGroupElement& flow, Edges edges);
    void findFresh(const FlowGroupElement& container, Edges edges,
                   std::vector<std::pair<ParagraphElement*, Edges>>& fresh) const;
    std::optional<double> widthWithin(Edges edges) const;
    void placeChildren(const FlowGroupElement& container, Edges edges);
    void placeBlock(FlowGroupElement& block, Edges edges, int& itemNumber);
    void placeParagraph(ParagraphElement& paragraph, Edges edges);
    void placeListItem(const FlowGroupElement& item, Edges edges, int number);
    void balanceColumns(int count, double top);

    /// The text is set in one long column, which is then cut up. These map between the two.
    std::pair<double, double> columnRange(size_t column) const;
    QPointF columnShift(size_t column) const;
    QPointF shiftAt(double y) const;

    std::optional<double> m_width;
    int m_laidOutAhead = 0;
    std::vector<const ParagraphElement*> m_paragraphs;
    std::vector<Marker> m_markers;
    /// Of the first line of each paragraph that has text.
    std::vector<double> m_baselines;
    FloatArea m_floats;
    double m_bottom = 0;
    /// Between paragraphs, the larger of the one's space after and the other's space before.
    double m_pendingSpace = 0;
    QSizeF m_contentSize{0, 0};
    QRectF m_changedArea;
    std::vector<double> m_columnTops{0};
    double m_columnPitch = 0;
};

} // namespace text

#pragma once

#include "platform/text/TextFlow.h"

#include <array>

namespace css {
class ComputedStyle;
}

namespace textLayout {

/// The CSS box of a node, as it was when the node was imported.
struct Box {
    enum class Display { Other, TableRow, TableCell };
    struct Border {
        double width = 0;
        bool hasStyle = false;
        QColor color = Qt::black;

        bool isDrawn() const { return hasStyle && width > 0; }
    };

    static Box fromStyle(const css::ComputedStyle& style);
    /// Whether a node of this style is lifted out of the running text into a flow of its own.
    static bool isSeperateFlow(const css::ComputedStyle& style);

    QMarginsF borderWidths() const;
    bool hasBorder() const;
    bool hasAllBorders() const;

    Display display = Display::Other;
    /// Unset, a side follows the content. Percentages are whole numbers.
    std::optional<text::Length> width;
    std::optional<text::Length> height;
    /// The shift of a relatively positioned box.
    QPointF offset;
    QMarginsF margin;
    QMarginsF padding;
    /// Top, right, bottom and left.
    std::array<Border, 4> borders;
    /// The width and height of the corner's ellipse; it counts only when all four borders are drawn.
    double borderRadius = 0;
};

/// The flow of one box. Its background colour is that of its computed format, and so follows class changes.
class FloatableTextFlow : public text::TextFlow {
    Q_OBJECT

public:
    explicit FloatableTextFlow(const Box& box = {}) : m_box(box) {}

    const Box& box() const { return m_box; }
    /// Margins and borders are inner room of the flow: padding, plus margin, plus twice the border.
    QMarginsF padding() const override { return m_box.padding + m_box.margin + 2 * m_box.borderWidths(); }

private:
    Box m_box;
};

} // namespace textLayout

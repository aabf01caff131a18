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

    /// One of the `SIZE_` keywords of `FloatableTextFlow`.
    const char* widthType() const { return sizeType(width); }
    const char* heightType() const { return sizeType(height); }
    /// The shift of a relatively positioned box.
    QPointF offset;
    QMarginsF margin;
    QMarginsF padding;
    /// Top, right, bottom and left.
    std::array<Border, 4> borders;
    /// The width and height of the corner's ellipse; it counts only when all four borders are drawn.
    double borderRadius = 0;

private:
    static const char* sizeType(const std::optional<text::Length>& side);
};

/// The flow of one box. Its background colour is that of its computed format, and so follows class changes.
class FloatableTextFlow : public text::TextFlow {
    Q_OBJECT

public:
    /// How a side of a box is sized.
    static constexpr char SIZE_DYNAMIC[] = "size_dynamic";
    static constexpr char SIZE_FIXED[] = "size_fixed";
    static constexpr char SIZE_PERCENTAGE[] = "size_percentage";
    /// The CSS keywords that a box knows.
    static constexpr char FLOAT_NONE[] = "none";
    static constexpr char FLOAT_LEFT[] = "left";
    static constexpr char FLOAT_RIGHT[] = "right";
    static constexpr char POSITION_STATIC[] = "static";
    static constexpr char POSITION_RELATIVE[] = "relative";
    static constexpr char POSITION_ABSOLUTE[] = "absolute";
    static constexpr char DISPLAY_INLINE[] = "inline";
    static constexpr char DISPLAY_INLINE_BLOCK[] = "inline-block";
    static constexpr char DISPLAY_BLOCK[] = "block";
    static constexpr char DISPLAY_TABLE_ROW[] = "table-row";
    static constexpr char DISPLAY_TABLE_CELL[] = "table-cell";
    static constexpr char OVERFLOW_VISIBLE[] = "visible";
    static constexpr char OVERFLOW_HIDDEN[] = "hidden";
    static constexpr char BORDER_STYLE_NONE[] = "none";
    static constexpr char BORDER_STYLE_SOLID[] = "solid";

    explicit FloatableTextFlow(const Box& box = {}) : m_box(box) {}

    const Box& box() const { return m_box; }
    /// Margins and borders are inner room of the flow: padding, plus margin, plus twice the border.
    QMarginsF padding() const override { return m_box.padding + m_box.margin + 2 * m_box.borderWidths(); }

private:
    Box m_box;
};

} // namespace textLayout

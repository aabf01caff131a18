/*
 * Keeps float rectangles in the order they were added and works out from them the room left at a
 * given height. Placing a float starts from the free band at the wanted height and steps down past
 * float bottoms until the float fits, then stores it for later queries.
 */
#include "platform/text/FloatArea.h"

#include <algorithm>

namespace text {

FloatArea FloatArea::seenFrom(QPointF origin) const
{
    FloatArea area;
    for (const Placed& placed : m_floats) {
        if (placed.rectangle.bottom() > origin.y())
            area.add({placed.rectangle.translated(-origin), placed.isLeft});
    }
    return area;
}

FloatArea::Band FloatArea::bandAt(double top, double height, double width) const
{
    Band band{0, width};
    for (const auto& [rectangle, isLeft] : m_floats) {
        // A height of 0 counts as 1, so a float starting exactly at `top` still narrows the band.
        if (rectangle.bottom() <= top || rectangle.top() >= top + std::max(height, 1.0))
            continue;
        if (isLeft)
            band.left = std::max(band.left, rectangle.right());
        else
            band.right = std::min(band.right, rectangle.left());
    }
    return band;
}

std::optional<double> FloatArea::nextBottom(double top) const
{
    std::optional<double> next;
    for (const Placed& placed : m_floats) {
        const double bottom = placed.rectangle.bottom();
        if (bottom > top && (!next || bottom < *next))
            next = bottom;
    }
    return next;
}

QRectF FloatArea::place(QSizeF size, bool isLeft, double top, double width)
{
    if (!m_floats.empty())
        top = std::max(top, m_floats.back().rectangle.top());

    Band band = bandAt(top, size.height(), width);
    // Each step moves strictly down; below the last float, even one that is too wide is placed.
    while (band.width() + WIDTH_TOLERANCE < size.width() && nextBottom(top)) {
        top = *nextBottom(top);
        band = bandAt(top, size.height(), width);
    }

    const double left = isLeft ? band.left : std::max(band.left, band.right - size.width());
    add({QRectF({left, top}, size), isLeft});
    return m_floats.back().rectangle;
}

} // namespace text

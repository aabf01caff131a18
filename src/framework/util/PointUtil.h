#pragma once

#include <QPainter>
#include <QQuickItem>

namespace util::PointUtil {

inline QPointF convertPointCoordinateSpace(QPointF point, const QQuickItem& from, const QQuickItem& to)
{
    return from.mapToItem(&to, point);
}

/// Only the corner is converted: a scale between the two spaces does not change the size.
inline QRectF convertRectangleCoordinateSpace(const QRectF& rectangle, const QQuickItem& from,
                                              const QQuickItem& to)
{
    return {convertPointCoordinateSpace(rectangle.topLeft(), from, to), rectangle.size()};
}

/// Outlines `rectangle` in red, for debugging a layout.
inline void highlight(QPainter& painter, const QRectF& rectangle)
{
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rectangle);
}

} // namespace util::PointUtil

/*
 * Decides whether a touch near a small item still counts as on it. The item's drawn area is
 * accepted outright; the margin around it is accepted only where no neighbouring control is drawn.
 */
#include "platform/ui/TouchArea.h"

#include "platform/ui/SkinnableComponent.h"

namespace ui {

namespace {

constexpr qreal TOUCH_SIZE = 44;

/// The component that `item` is a part of, or `item` itself.
const QQuickItem& controlOf(const QQuickItem& item)
{
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (qobject_cast<const SkinnableComponent*>(at))
            return *at;
    }
    return item;
}

} // namespace

bool isInTouchArea(const QQuickItem& item, QPointF point)
{
    if (item.boundingRect().contains(point))
        return true;
    // An item 20 px wide gains 12 px on each side; one of 44 px or more gains none.
    const qreal across = std::max(0.0, TOUCH_SIZE - item.width()) / 2;
    const qreal down = std::max(0.0, TOUCH_SIZE - item.height()) / 2;
    const QQuickItem& control = controlOf(item);
    if (!item.boundingRect().adjusted(-across, -down, across, down).contains(point) || !control.parentItem())
        return false;
    // Neighbours are siblings of the whole component, since the item may be a nested part of it.
    for (const QQuickItem* other : control.parentItem()->childItems()) {
        if (other != &control && other->isVisible() && qobject_cast<const SkinnableComponent*>(other) &&
            other->boundingRect().contains(other->mapFromItem(&item, point)))
            return false;
    }
    return true;
}

bool TouchArea::contains(const QPointF& point) const
{
    return m_item && isInTouchArea(*m_item, point);
}

} // namespace ui

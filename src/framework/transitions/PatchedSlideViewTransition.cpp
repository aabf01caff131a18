/*
 * Moves items from their start positions by a shared distance that grows with the progress.
 * prepare() records each item's resting place, step() positions it relative to that place, and
 * cleanUp() puts it back. Direction and mode are read in prepare() only, so changing them during a
 * run affects the next one.
 */
#include "framework/transitions/PatchedSlideViewTransition.h"

namespace transitions {

PatchedSlideViewTransition::PatchedSlideViewTransition(Direction direction, Mode mode)
    : ViewTransition(std::chrono::milliseconds(300)), direction(direction), mode(mode)
{
}

void PatchedSlideViewTransition::prepare(const ui::TransitionScene& scene)
{
    QQuickItem* arrivingView = scene.arriving.first();
    const qreal sign = direction == Direction::Right || direction == Direction::Down ? 1 : -1;
    const bool isVertical = direction == Direction::Up || direction == Direction::Down;
    // In a container 400 wide, Left gives a move of -400: the arriving view starts at +400 and is
    // at +300 when a quarter is done. Vertically the view's own y is subtracted, so with height
    // 800 and y 60 an upward move is 740 and starts at the lower edge.
    m_move = sign * (isVertical ? QPointF(0, scene.container->height() - arrivingView->y())
                                : QPointF(scene.container->width(), 0));

    if (mode != Mode::Cover)
        addMovingParts(scene.leaving, {});
    if (mode != Mode::Uncover)
        addMovingParts(scene.arriving, -m_move);
    else
        arrivingView->stackBefore(scene.leaving.first());

    if (!scene.container->clip()) {
        m_clipped = scene.container;
        m_clipped->setClip(true);
    }
}

void PatchedSlideViewTransition::addMovingParts(const QList<QPointer<QQuickItem>>& items, QPointF offset)
{
    for (const auto& item : items)
        m_parts.append({item, item->position(), offset});
}

void PatchedSlideViewTransition::step(qreal progress)
{
    // Whole pixels keep text sharp and the two views seamless.
    const QPointF travelled = (m_move * progress).toPoint();
    for (const MovingPart& part : std::as_const(m_parts)) {
        // An item may be destroyed during the run; its pointer is then null and it is skipped.
        if (part.item)
            part.item->setPosition(part.place + part.offset + travelled);
    }
}

void PatchedSlideViewTransition::cleanUp()
{
    // Emptying the list leaves nothing for a second call to move.
    for (const MovingPart& part : std::exchange(m_parts, {})) {
        if (part.item)
            part.item->setPosition(part.place);
    }
    if (const auto clipped = std::exchange(m_clipped, nullptr))
        clipped->setClip(false);
}

} // namespace transitions

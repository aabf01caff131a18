#pragma once

#include "platform/ui/ViewTransition.h"

namespace transitions {

/// Slides the views, and the bars that only one of them shows, along one axis in 300 ms.
class PatchedSlideViewTransition final : public ui::ViewTransition {
    Q_OBJECT

public:
    enum class Direction { Left, Right, Up, Down };
    enum class Mode {
        /// Both views move, side by side.
        Push,
        /// The arriving view slides in over the leaving one.
        Cover,
        /// The leaving view slides away and reveals the arriving one.
        Uncover,
    };

    explicit PatchedSlideViewTransition(Direction direction = Direction::Left, Mode mode = Mode::Push);

    Direction direction;
    Mode mode;

private:
    struct MovingPart {
        QPointer<QQuickItem> item;
        QPointF place;
        /// How far from its place it starts.
        QPointF offset;
    };

    void prepare(const ui::TransitionScene& scene) override;
    void step(qreal progress) override;
    void cleanUp() override;
    void addMovingParts(const QList<QPointer<QQuickItem>>& items, QPointF offset);

    QPointF m_move;
    QList<MovingPart> m_parts;
    /// Set only when this run did the clipping.
    QPointer<QQuickItem> m_clipped;
};

} // namespace transitions

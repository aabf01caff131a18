#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

#include <any>

namespace ui {

/// Implemented by an item that takes what is dragged onto it.
class DropTarget {
public:
    virtual bool acceptsDrop() const = 0;
    virtual void setDragOver(bool isOver) = 0;
    virtual void drop(const std::any& data) = 0;

protected:
    ~DropTarget() = default;
};

/// The nearest scrolling area around `item`; null when there is none.
QQuickItem* scrollerAround(const QQuickItem& item);

/// A picture that follows the pointer from a press to its release, and then drops its data on the target
/// under it. The page does not scroll meanwhile. A drag that the system interrupts changes nothing.
class Drag final : public QQuickPaintedItem {
    Q_OBJECT

public:
    /// Call it while `initiator` handles a press. Null while another drag is under way.
    static Drag* start(QQuickItem& initiator, QPointF scenePosition, const QImage& picture, std::any data);

    void paint(QPainter* painter) override;

signals:
    /// After the drop, if there was one. Nothing is ever dropped on the initiator.
    void completed(bool isOverInitiator);

private:
    Drag(QQuickItem& initiator, const QImage& picture, std::any data);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void follow(QPointF scenePosition);
    void setTarget(QQuickItem* target);
    void release();
    void end();

    QPointer<QQuickItem> m_initiator;
    QPointer<QQuickItem> m_scroller;
    QPointer<QQuickItem> m_target;
    /// A page that could not scroll before the drag cannot afterwards.
    bool m_scrollerWasInteractive = false;
    QImage m_picture;
    std::any m_data;
};

} // namespace ui

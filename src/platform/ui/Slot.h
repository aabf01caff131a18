#pragma once

#include <QPointer>
#include <QQuickItem>

namespace ui {

/// A place in a skin for one item that somebody else owns. The item fills the slot and gives it its
/// implicit size; an item that is replaced leaves the tree, and so the stage.
class Slot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)

public:
    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);

signals:
    void itemChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void adoptImplicitSize();

    QPointer<QQuickItem> m_item;
};

/// Swallows every tap, drag, wheel turn and hover that reaches it.
class InputShield : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit InputShield(QQuickItem* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void touchEvent(QTouchEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
    void hoverEnterEvent(QHoverEvent* event) override { event->accept(); }
    void hoverMoveEvent(QHoverEvent* event) override { event->accept(); }
};

/// Keeps `item` as large as `parent` and makes it its child, in both the item tree and the object tree.
void fillWith(QQuickItem& parent, QQuickItem* item);

/// Takes `item` off the stage at once and deletes it later. Null is fine.
void dispose(QQuickItem* item);

} // namespace ui
